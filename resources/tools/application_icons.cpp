// Draws the application icon for the desktop's icon theme, one PNG per size:
//   application_icons <folder> <name> <size>...
// writes <folder>/<size>x<size>/apps/<name>.png. Run by the build.

#include <QDir>
#include <QString>

#include <cstdio>

#include "application_icon_drawing.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: application_icons <folder> <name> <size>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 1) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString path = apps + u'/' + name + QStringLiteral(".png");
        if (!QDir().mkpath(apps) || !window_artwork::DrawApplicationIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

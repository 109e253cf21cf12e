// Pictures of the window for the software centre: the pages "Calendario" and
// "Pianeti" as the window draws them offscreen, on a fixed day at the design's
// place in Rome's time, so that every build draws the same pictures.
//   window_screenshots FOLDER     writes FOLDER/calendario.png, FOLDER/pianeti.png
// Exit status 1 when the window showed an error box or a picture was not saved.

#include <cstdio>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/engine/text/locale_formats.h"
#include "app/engine/time/zone_rule.h"
#include "app/window/services/error_reporter.h"
#include "app/window/form1.h"

namespace {

class PrintingReporter : public veltrano::ErrorReporter {
public:
    void ShowError(const QString& boxText) override
    {
        ++count;
        QTextStream(stderr) << "error: " << boxText << '\n';
    }
    int count = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    // Drawn without a screen, at the design's pixel size, whatever the session.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    // As an Italian user sees it: the calendar's month and day names too.
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);

    // A folder of the window's own with empty notes: the design's coordinates.
    QTemporaryDir files;
    QFile notes(files.filePath(QStringLiteral("note.txt")));
    if (!files.isValid() || !notes.open(QIODevice::WriteOnly)) return 1;
    notes.close();

    PrintingReporter reporter;
    const veltrano::FixedZoneRuleSource rome(veltrano::ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3"));
    veltrano::TForm1::Options options;
    options.programDir = files.path() + u'/';
    options.errorReporter = &reporter;
    options.today = [] { return QDate(2026, 12, 16); };
    options.formats = veltrano::LocaleFormats::FromLocale(italian);
    options.zone = &rome;
    veltrano::TForm1 form(options);
    form.FormCreate();
    form.show();

    int saved = 0;
    for (const char* page : {"Calendario", "Pianeti"}) {
        for (int i = 0; i < form.PageControl1->count(); ++i)
            if (form.PageControl1->tabText(i) == QLatin1String(page)) form.PageControl1->setCurrentIndex(i);
        if (form.PageControl1->tabText(form.PageControl1->currentIndex()) != QLatin1String(page)) continue;
        const QString path = folder + u'/' + QString::fromLatin1(page).toLower() + QStringLiteral(".png");
        if (form.grab().toImage().save(path)) ++saved;
        else QTextStream(stderr) << "cannot write " << path << '\n';
    }
    return reporter.count == 0 && saved == 2 ? 0 : 1;
}

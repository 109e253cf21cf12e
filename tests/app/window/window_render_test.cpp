// Pictures of the five pages, left in the build folder to be looked at.

#include <set>

#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class RenderTest : public WindowTest {};

TEST_F(RenderTest, EachPageToAPicture)
{
    WriteFile("luoghi.ini", "Roma +41:54:00,+12:29:00\r\nMilano +45:28:00,+9:11:00\r\n");
    WriteFile("note.txt", "Appunti della settimana:\r\n- luna nuova di marzo\r\n- equinozio");
    TForm1& form = Start();
    ASSERT_TRUE(Errors().isEmpty());
    form.show();
    const char* const names[] = {"calendario", "pianeti", "stagioni", "note", "coordinate"};
    for (int page = 0; page < 5; ++page) {
        form.PageControl1->setCurrentIndex(page);
        const QImage shot = form.grab().toImage();
        const qreal ratio = form.devicePixelRatioF();
        ASSERT_EQ(shot.size(), (QSizeF(622, 373) * ratio).toSize());
        const QString path = QStringLiteral(WINDOW_SHOTS_DIR "/window_page_%1%2.png")
                                 .arg(QLatin1String(names[page]), ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio));
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        // Something is drawn: the page is far from a few colours.
        std::set<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 50u) << names[page];
    }
}

}  // namespace
}  // namespace veltrano::testing

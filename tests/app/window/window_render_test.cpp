// Pictures of the five pages, left in the build folder to be looked at, at
// the screen's pixel ratio; on a screen of twice the density (a run with
// QT_SCALE_FACTOR=2) every picture, strip and text is drawn for it.

#include <set>

#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/engine/time/date_time_fields.h"
#include "app/window/widgets/gradient_strip.h"
#include "app/window/widgets/string_grid.h"
#include "app/window/widgets/tiled_picture.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class RenderTest : public WindowTest {
protected:
    TForm1& StartShown()
    {
        WriteFile("luoghi.ini", "Roma +41:54:00,+12:29:00\r\nMilano +45:28:00,+9:11:00\r\n");
        WriteFile("note.txt", "Appunti della settimana:\r\n- luna nuova di marzo\r\n- equinozio");
        TForm1& form = Start();
        EXPECT_TRUE(Errors().isEmpty());
        form.show();
        return form;
    }

    static QString ShotPath(const char* name, qreal ratio)
    {
        return QStringLiteral(WINDOW_SHOTS_DIR "/window_%1%2.png")
            .arg(QLatin1String(name), ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio));
    }
};

// How many of the 2 x 2 blocks of device pixels inside a rectangle (in the
// window's pixels) hold more than one colour: none where a picture of the
// design's size was merely doubled, many where it was drawn for the screen.
double FineDetail(const QImage& shot, const QRect& area)
{
    int blocks = 0, detailed = 0;
    for (int y = 2 * area.top(); y + 1 <= 2 * area.bottom(); y += 2)
        for (int x = 2 * area.left(); x + 1 <= 2 * area.right(); x += 2) {
            const QRgb p = shot.pixel(x, y);
            ++blocks;
            if (shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p) ++detailed;
        }
    return blocks ? double(detailed) / blocks : 0;
}

TEST_F(RenderTest, EachPageToAPicture)
{
    TForm1& form = StartShown();
    const char* const names[] = {"calendario", "pianeti", "stagioni", "note", "coordinate"};
    for (int page = 0; page < 5; ++page) {
        form.PageControl1->setCurrentIndex(page);
        const QImage shot = form.grab().toImage();
        const qreal ratio = form.devicePixelRatioF();
        ASSERT_EQ(shot.size(), (QSizeF(622, 373) * ratio).toSize());
        const QString path = ShotPath(QByteArray("page_").append(names[page]).constData(), ratio);
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        // Something is drawn: the page is far from a few colours.
        std::set<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 50u) << names[page];
    }
}

// The hour in progress framed in yellow and today's heading underlined in
// navy, at the screen's density (the picture is there to be looked at).
TEST_F(RenderTest, HourNowMarkedOnThePlanetsPage)
{
    const astro::TDateTime at = DateToDateTime(QDate(2024, 3, 13)) + 10.5 / 24;  // 11:30 in Rome
    now_ = [at] { return at; };
    TForm1& form = StartShown();
    form.PageControl1->setCurrentWidget(form.Planets);
    ASSERT_TRUE(form.Planets->HourNowCell());
    ASSERT_EQ(form.Planets->TodayColumn(), 3);
    const QImage shot = form.grab().toImage();
    const qreal ratio = form.devicePixelRatioF();
    EXPECT_TRUE(shot.save(ShotPath("hour_now", ratio)));
    const QRect cell = form.Planets->Pianeti->visualRect(form.Planets->Pianeti->model()->index(form.Planets->HourNowCell()->Row - 1,
                                                                               form.Planets->HourNowCell()->Column - 1));
    const QPoint inGrid = form.Planets->Pianeti->viewport()->mapTo(&form, cell.topLeft());
    const QPoint frame = inGrid + QPoint(cell.width() / 2, 0);
    EXPECT_EQ(shot.pixelColor((QPointF(frame) * ratio).toPoint()), QColor(0xFF, 0xFF, 0x00));
}

TEST_F(RenderTest, CalendarHeaderMenuAndYearBoxInTheDesignsPalette)
{
    TForm1& form = StartShown();
    form.PageControl1->setCurrentWidget(form.Calendar);
    QCalendarWidget* calendar = form.Calendar->MonthCalendar1;
    const qreal ratio = form.devicePixelRatioF();
    const auto colours = [](const QImage& image) {
        std::set<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y) & 0xFFFFFF);
        return found;
    };
    // Navy title, white arrows.
    for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_monthbutton"}) {
        const std::set<QRgb> drawn = colours(calendar->findChild<QToolButton*>(QLatin1String(name))->grab().toImage());
        EXPECT_TRUE(drawn.count(0x000080)) << name;
        EXPECT_TRUE(drawn.count(0xFFFFFF)) << name;
    }
    // The month menu: navy with white names, never the desktop's grey.
    QMenu* months = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))->menu();
    months->popup(calendar->mapToGlobal(QPoint(150, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(months));
    const QImage menu = months->grab().toImage();
    menu.save(ShotPath("month_menu", ratio));
    const QRgb inside = menu.pixel(menu.width() / 2, menu.height() - 4) & 0xFFFFFF;
    EXPECT_TRUE(inside == 0x000080 || inside == 0x0000FF) << std::hex << inside;
    EXPECT_TRUE(colours(menu).count(0xFFFFFF));
    months->hide();
    // The year box: black, white digits.
    QTest::mouseClick(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton")), Qt::LeftButton);
    auto* yearBox = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    ASSERT_TRUE(yearBox->isVisible());
    const QImage year = calendar->grab().toImage();
    year.save(ShotPath("year_box", ratio));
    const std::set<QRgb> boxColours = colours(yearBox->grab().toImage());
    EXPECT_TRUE(boxColours.count(0x000000));
    EXPECT_TRUE(boxColours.count(0xFFFFFF));
}

// Run with QT_SCALE_FACTOR=2 (a test of its own in the build); skipped at
// other ratios.
TEST_F(RenderTest, AtTwiceTheDensityEveryPageIsDrawnForIt)
{
    TForm1& form = StartShown();
    if (form.devicePixelRatioF() != 2) GTEST_SKIP() << "needs a screen of pixel ratio 2";

    // The pictures are the drawings at twice the size, not the design's doubled.
    for (TiledPicture* tile : form.findChildren<TiledPicture*>()) {
        EXPECT_EQ(tile->PictureFor(2).devicePixelRatio(), 2) << tile->objectName().toStdString();
        EXPECT_EQ(tile->PictureFor(2).size(), tile->Picture().size() * 2) << tile->objectName().toStdString();
    }
    EXPECT_EQ(form.Settings->Image1->pixmap().devicePixelRatio(), 2);
    EXPECT_EQ(form.Settings->Image1->size(), QSize(134, 131));
    EXPECT_EQ(form.Calendar->Luna->SharpPicture().devicePixelRatio(), 2);
    EXPECT_EQ(form.Calendar->Luna->SharpPicture().size(), QSize(128, 128));
    form.PageControl1->setCurrentWidget(form.Calendar);
    EXPECT_EQ(form.Calendar->Luna->grab().toImage().convertToFormat(QImage::Format_RGB32),
              form.Calendar->Luna->SharpPicture().convertToFormat(QImage::Format_RGB32));

    // On every page, the artwork and the texts have detail finer than a pixel
    // of the design (areas in the page's pixels).
    struct Area {
        QWidget* page;
        const char* what;
        QRect rect;
    };
    const Area areas[] = {
        {form.Calendar, "sky", {0, 0, 614, 15}},
        {form.Calendar, "calendar", {104, 16, 386, 153}},
        {form.Calendar, "gradient", {0, 192, 614, 16}},
        {form.Calendar, "captions", {280, 208, 300, 117}},
        {form.Planets, "grain", {0, 240, 30, 100}},
        {form.Planets, "hours", {8, 16, 590, 216}},
        {form.Seasons, "sky", {0, 0, 614, 40}},
        {form.Seasons, "seasons", {40, 40, 560, 260}},
        {form.Notes, "sky", {0, 0, 614, 30}},
        {form.Settings, "sky", {0, 0, 614, 35}},
        {form.Settings, "emblem", {16, 200, 134, 131}},
        {form.Settings, "usage note", {169, 272, 424, 65}},
    };
    for (const Area& area : areas) {
        form.PageControl1->setCurrentWidget(area.page);
        const QImage shot = form.grab().toImage();
        ASSERT_EQ(shot.size(), QSize(1244, 746));
        const QRect inWindow = area.rect.translated(area.page->mapTo(&form, QPoint(0, 0)));
        EXPECT_GT(FineDetail(shot, inWindow), 0.05) << area.page->objectName().toStdString() << " " << area.what;
    }
    // A strip of 17 rows has 34 bands of device rows.
    form.PageControl1->setCurrentWidget(form.Calendar);
    const QImage strip = form.Calendar->GradientTop->grab().toImage();
    for (int y = 1; y < strip.height(); ++y) EXPECT_LE(strip.pixelColor(5, y).blue(), strip.pixelColor(5, y - 1).blue());
    EXPECT_NE(strip.pixel(5, 2), strip.pixel(5, 3));
}

}  // namespace
}  // namespace veltrano::testing

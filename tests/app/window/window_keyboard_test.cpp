// The window from the keyboard: Tab goes through the grids, arrows move in
// them with a visible cell, the guide opens with Enter; the places list shows
// its focus; the calendar shows what cannot be chosen and opens its month
// menu on the month shown.

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>

#include "app/engine/almanac/almanac_range.h"
#include "app/window/widgets/hyperlink_label.h"
#include "app/window/widgets/string_grid.h"
#include "fake_opener.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class KeyboardTest : public WindowTest {
protected:
    TForm1& StartActive()
    {
        TForm1& form = Start();
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    // The white pixels on the top edge of a body cell, as the grid shows it.
    static int WhiteOnTopEdge(StringGrid* grid, const QModelIndex& index)
    {
        const QImage shot = grid->viewport()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();  // the picture's pixels per cell pixel
        const QRect cell = grid->visualRect(index);
        const int top = static_cast<int>(cell.top() * ratio);
        int white = 0;
        for (int x = static_cast<int>(cell.left() * ratio); x < static_cast<int>(cell.right() * ratio); ++x)
            white += (shot.pixel(x, top) & 0xFFFFFF) == 0xFFFFFF;
        return white;
    }
};

TEST_F(KeyboardTest, TabLeavesThePlanetaryGridAndArrowsMoveAVisibleCell)
{
    TForm1& form = StartActive();
    form.PageControl1->setCurrentWidget(form.Planets);
    StringGrid* grid = form.Planets->Pianeti;
    grid->setFocus();
    ASSERT_TRUE(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(grid->currentIndex().column(), 1);
    // The cell the arrows reached wears a frame; its neighbour does not.
    const QModelIndex current = grid->currentIndex();
    EXPECT_GT(WhiteOnTopEdge(grid, current), 10);
    EXPECT_EQ(WhiteOnTopEdge(grid, grid->model()->index(2, 3)), 0);
    // Down the week to its last hour: the cell scrolls into view.
    for (int i = 0; i < 30; ++i) QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 23);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));

    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Planets->Proprieta);
    QTest::keyClick(form.Planets->Proprieta, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), form.Planets->Proprieta);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), grid);
    EXPECT_EQ(WhiteOnTopEdge(grid, current), 0);  // no frame without the focus
}

TEST_F(KeyboardTest, TheGuideIsReachedWithTabAndOpenedWithEnter)
{
    WriteFile(GuidePageName, "<html></html>");
    const FakeOpener opener(FakeOpener::Kind::Succeeding);
    TForm1& form = StartActive();
    form.Settings->Edit1->setFocus();
    QTest::keyClick(form.Settings->Edit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Settings->Edit2);
    QTest::keyClick(form.Settings->Edit2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Settings->Luoghi);
    QTest::keyClick(form.Settings->Luoghi, Qt::Key_Tab);
    ASSERT_TRUE(form.Settings->Fuso->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == form.Settings->Fuso);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.Settings->AuthorLink);
    QTest::keyClick(form.Settings->AuthorLink, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.Opened().isEmpty(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Settings->AuthorLink->findChildren<QProcess*>().isEmpty(); }, 10000));
    EXPECT_EQ(opener.Opened(), Path(GuidePageName));
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(KeyboardTest, ThePlacesListShowsItsFocus)
{
    WriteFile("luoghi.ini", "Roma +41:54:00,+12:29:00\r\n");
    TForm1& form = StartActive();
    const auto lime = [&] {
        const QImage shot = form.Settings->Luoghi->grab().toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor p = shot.pixelColor(x, y);
                count += p.green() > 160 && p.red() < 100 && p.blue() < 100;
            }
        return count;
    };
    form.Settings->Edit1->setFocus();
    const int without = lime();
    form.Settings->Luoghi->setFocus();
    ASSERT_TRUE(form.Settings->Luoghi->hasFocus());
    // A frame round the box: at least its four sides' worth of lime more.
    EXPECT_GT(lime(), without + 2 * (form.Settings->Luoghi->width() + form.Settings->Luoghi->height()) - 40);
}

TEST_F(KeyboardTest, DaysPastTheLastComputableDayLookDisabled)
{
    TForm1& form = StartActive();
    QCalendarWidget* calendar = form.Calendar->MonthCalendar1;
    const QColor disabled = calendar->palette().color(QPalette::Disabled, QPalette::Text);
    const QDate last = LastAlmanacDate();
    calendar->setSelectedDate(last);
    for (int day = 21; day <= 31; ++day)
        EXPECT_EQ(calendar->dateTextFormat(QDate(9999, 3, day)).foreground().color(), disabled) << day;
    EXPECT_NE(calendar->dateTextFormat(last).foreground().color(), disabled);
    // The arrow to the day after does nothing.
    auto* days = calendar->findChild<QTableView*>();
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Right);
    EXPECT_EQ(calendar->selectedDate(), last);
}

TEST_F(KeyboardTest, TheMonthMenuOpensOnTheMonthShown)
{
    TForm1& form = StartActive();
    form.PageControl1->setCurrentWidget(form.Calendar);
    form.Calendar->MonthCalendar1->setSelectedDate(QDate(2024, 8, 15));
    auto* button = form.Calendar->MonthCalendar1->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(button, nullptr);
    int highlighted = 0;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        if (menu->activeAction()) highlighted = menu->activeAction()->data().toInt();
        menu->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(highlighted, 8);
}

}  // namespace
}  // namespace veltrano::testing

// Turning the calendar's page, by its own buttons, menu, year box and keys:
// the selection moves with the page and every page shown is refreshed once.

#include <QAction>
#include <QCalendarWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

// Turns the calendar's page through the inner controls of Qt's calendar widget and checks that the
// selection, the calendar texts and the planets page follow. A test opens the window with StartOn,
// which leaves the refresh count at zero, then performs a click or key press. Refreshes() has to
// be read before ExpectShownDayIs, because that check causes a refresh itself and then clears the
// count for the next step.
class CalendarPagesTest : public WindowTest {
protected:
    TForm1& StartOn(QDate day)
    {
        // Set before Start(), so that the window opens with this day selected; the tests move on
        // from it without selecting it themselves.
        today_ = day;
        TForm1& form = Start();
        // The year box test asks isVisible(), which in Qt holds only when every ancestor is shown:
        // both the page and the window.
        form.PageControl1->setCurrentWidget(form.Calendar);
        form.show();
        ForgetRefreshes();
        return form;
    }

    template <typename T>
    T* Part(const char* name) const
    {
        // These are object names that Qt gives the inner parts of QCalendarWidget, so a Qt that
        // renames one fails here. EXPECT reports the missing name but does not end the test, and
        // the null is still returned.
        auto* part = form_->Calendar->MonthCalendar1->findChild<T*>(QLatin1String(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    QTableView* Days() const { return Part<QTableView>("qt_calendar_calendarview"); }

    // The day marked is the day every page shows: the week of the planets
    // page holds it in capitals, and a refresh for it changes no text.
    void ExpectShownDayIs(QDate day)
    {
        TForm1& form = *form_;
        EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), day);
        EXPECT_EQ(form.Calendar->MonthCalendar1->yearShown(), day.year());
        EXPECT_EQ(form.Calendar->MonthCalendar1->monthShown(), day.month());
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday and serves as the grid column. 18
        // January 2027 is a Monday, so its heading is in column 1 and ends in "18".
        const QString heading = form.Planets->Pianeti->Cell(day.dayOfWeek(), 0);
        EXPECT_EQ(heading, heading.toUpper());
        EXPECT_EQ(heading.section(QLatin1Char(' '), 1), QString::number(day.day()));
        // The texts are taken before the handler is called by hand; one left stale by the page
        // turn would differ afterwards.
        const QString age = form.Calendar->EtaLunare->Caption();
        const QString newMoon = form.Calendar->lunanuova->Caption();
        const QString sunrise = form.Calendar->albas->Caption();
        const QString hours = form.Planets->Pianeti->Cell(3, 7);
        form.MonthCalendar1Click();
        EXPECT_EQ(form.Calendar->EtaLunare->Caption(), age);
        EXPECT_EQ(form.Calendar->lunanuova->Caption(), newMoon);
        EXPECT_EQ(form.Calendar->albas->Caption(), sunrise);
        EXPECT_EQ(form.Planets->Pianeti->Cell(3, 7), hours);
        // Drops the refresh made just above, so the caller's next count starts from zero.
        ForgetRefreshes();
    }
};

TEST_F(CalendarPagesTest, ArrowsAndMonthMenuMoveTheSelectedDay)
{
    TForm1& form = StartOn({2026, 12, 18});
    const QString decemberAge = form.Calendar->EtaLunare->Caption();

    // From December the next month is in another year, so the year shown has to change as well.
    QTest::mouseClick(Part<QToolButton>("qt_calendar_nextmonth"), Qt::LeftButton);
    EXPECT_EQ(Refreshes(), 1);
    ExpectShownDayIs({2027, 1, 18});
    EXPECT_NE(form.Calendar->EtaLunare->Caption(), decemberAge);

    QMenu* months = Part<QToolButton>("qt_calendar_monthbutton")->menu();
    ASSERT_NE(months, nullptr);
    // Guards the index below; the actions count from 0, so [2] is the third month.
    ASSERT_EQ(months->actions().size(), 12);
    months->actions()[2]->trigger();  // March
    EXPECT_EQ(Refreshes(), 1);
    ExpectShownDayIs({2027, 3, 18});

    QTest::mouseClick(Part<QToolButton>("qt_calendar_prevmonth"), Qt::LeftButton);
    EXPECT_EQ(Refreshes(), 1);
    ExpectShownDayIs({2027, 2, 18});
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(CalendarPagesTest, DayNumberIsClampedToTheMonthsLength)
{
    StartOn({2024, 1, 31});
    QTest::mouseClick(Part<QToolButton>("qt_calendar_nextmonth"), Qt::LeftButton);
    EXPECT_EQ(Refreshes(), 1);
    ExpectShownDayIs({2024, 2, 29});  // a leap year
    QTest::mouseClick(Part<QToolButton>("qt_calendar_nextmonth"), Qt::LeftButton);
    ExpectShownDayIs({2024, 3, 29});  // the day stays where the last move put it

    QMenu* months = Part<QToolButton>("qt_calendar_monthbutton")->menu();
    // Selecting a day directly also turns the page, here to May 2023; the menu then picks a month
    // within that year.
    form_->Calendar->MonthCalendar1->setSelectedDate({2023, 5, 31});
    ForgetRefreshes();
    months->actions()[1]->trigger();  // February of a common year
    EXPECT_EQ(Refreshes(), 1);
    ExpectShownDayIs({2023, 2, 28});
}

TEST_F(CalendarPagesTest, YearBoxMovesTheSelectedDay)
{
    StartOn({2024, 2, 29});
    auto* yearButton = Part<QToolButton>("qt_calendar_yearbutton");
    auto* yearBox = Part<QSpinBox>("qt_calendar_yearedit");
    ASSERT_TRUE(yearButton && yearBox);
    QTest::mouseClick(yearButton, Qt::LeftButton);
    ASSERT_TRUE(yearBox->isVisible());
    // With the old year selected, the typed digits replace it instead of being added to it.
    yearBox->selectAll();
    QTest::keyClicks(yearBox, "2031");
    EXPECT_EQ(Refreshes(), 0);  // not while the year is being typed
    // Return commits the year: four digits typed, one refresh. 2031 has no 29 February, so the day
    // becomes the 28th.
    QTest::keyClick(yearBox, Qt::Key_Return);
    EXPECT_EQ(Refreshes(), 1);
    ExpectShownDayIs({2031, 2, 28});
}

// A key press and the day it must lead to from 31 March 2024.
struct PageKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QDate after;
};

TEST_F(CalendarPagesTest, PageKeysMoveAMonthOrWithControlAYear)
{
    // Control turns the step from a month into a year, and Shift changes nothing. April has 30
    // days and February 2024 has 29, so the month steps shorten the day while the year steps keep
    // the 31st.
    const PageKeyCase cases[] = {
        {Qt::Key_PageDown, Qt::NoModifier, {2024, 4, 30}},
        {Qt::Key_PageUp, Qt::NoModifier, {2024, 2, 29}},
        {Qt::Key_PageDown, Qt::ShiftModifier, {2024, 4, 30}},
        {Qt::Key_PageUp, Qt::ShiftModifier, {2024, 2, 29}},
        {Qt::Key_PageDown, Qt::ControlModifier, {2025, 3, 31}},
        {Qt::Key_PageUp, Qt::ControlModifier, {2023, 3, 31}},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, {2025, 3, 31}},
    };
    TForm1& form = StartOn({2024, 3, 31});
    for (const PageKeyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << c.modifiers << " " << c.after.toString().toStdString());
        // Starts each case from the same day; otherwise the 30th reached by the first case would
        // carry over into the second.
        form.Calendar->MonthCalendar1->setSelectedDate({2024, 3, 31});
        ForgetRefreshes();
        QTest::keyClick(Days(), c.key, c.modifiers);
        EXPECT_EQ(Refreshes(), 1);
        ExpectShownDayIs(c.after);
    }
    // A year step can shorten the day too: 29 February 2024 goes back to 28 February 2023.
    form.Calendar->MonthCalendar1->setSelectedDate({2024, 2, 29});
    ForgetRefreshes();
    QTest::keyClick(Days(), Qt::Key_PageUp, Qt::ControlModifier);
    ExpectShownDayIs({2023, 2, 28});
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(CalendarPagesTest, ClickOnADayOfTheNextMonthIsOneRefresh)
{
    TForm1& form = StartOn({2024, 3, 13});
    QTableView* days = Days();
    // The last row of the page shows the first days of April.
    const QModelIndex lastCell = days->model()->index(days->model()->rowCount() - 1,
                                                      days->model()->columnCount() - 1);
    // visualRect() is in the viewport's coordinates, so the click has to go to the viewport and
    // not to the table itself.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(lastCell).center());
    EXPECT_EQ(Refreshes(), 1);
    // Only the month is fixed here. Which day of April is in the last cell depends on the weekday
    // that starts a row: the 7th for Monday, the 6th for Sunday.
    EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate().month(), 4);
    ExpectShownDayIs(form.Calendar->MonthCalendar1->selectedDate());
}

}  // namespace
}  // namespace veltrano::testing

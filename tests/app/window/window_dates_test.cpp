// The calendar offers the days whose almanac can be computed, and shows a
// day before 1900 with its own times.

#include <QCalendarWidget>

#include "app/engine/almanac/almanac_range.h"
#include "app/window/widgets/caption_label.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class CalendarDaysTest : public WindowTest {};

TEST_F(CalendarDaysTest, EndsOnTheLastDayThatComputes)
{
    TForm1& form = Start();
    form.Calendar->MonthCalendar1->setSelectedDate(LastAlmanacDate());
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
    // On the clock through that far year's Delta T, some two and a half days.
    EXPECT_EQ(form.Seasons->primavera->Caption(), QStringLiteral("17 marzo 9999  15:30"));
    form.Calendar->MonthCalendar1->setSelectedDate(LastAlmanacDate().addDays(1));
    EXPECT_EQ(form.Calendar->MonthCalendar1->selectedDate(), LastAlmanacDate());
    EXPECT_EQ(form.Calendar->MonthCalendar1->maximumDate(), LastAlmanacDate());

    form.Calendar->MonthCalendar1->setSelectedDate(FirstAlmanacDate());
    EXPECT_EQ(form.Calendar->MonthCalendar1->minimumDate(), FirstAlmanacDate());
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
}

TEST_F(CalendarDaysTest, ADayBefore1900ShowsItsOwnTimes)
{
    TForm1& form = Start();
    form.Calendar->MonthCalendar1->setSelectedDate(QDate(1899, 6, 21));
    EXPECT_TRUE(Errors().isEmpty());
    // Rome's clock then: Central European Time, which had no daylight time
    // before 1916 (zoneinfo: +01:00 on 21 June 1899).
    EXPECT_EQ(form.Calendar->albas->Caption(), QStringLiteral("04:34:24"));
    EXPECT_EQ(form.Calendar->tramontos->Caption(), QStringLiteral("19:47:45"));
    EXPECT_EQ(form.Calendar->DurataGiorno->Caption(), QStringLiteral("15h 13m"));
}

}  // namespace
}  // namespace veltrano::testing

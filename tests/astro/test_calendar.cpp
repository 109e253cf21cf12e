/*
 * Checks the conversions between calendar dates, Julian Days, TDateTime day counts and the system
 * clock's milliseconds, with the errors for dates that do not exist. Two date encoders are held
 * apart: CalendarDateToJD changes from the Julian to the Gregorian calendar in October 1582, while
 * EncodeDate is Gregorian throughout.
 */
#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/unix_time.h"

using namespace astro;

namespace {

// Returns the text of the conversion error the call raises, or "no error" if it returns, so a
// missing error shows up as a mismatched string. Other exception types pass through and fail the
// test.
std::string ConversionMessage(auto&& call)
{
    try {
        call();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return "no error";
}

}  // namespace

TEST(Calendar, JulianDayAndTDateTime)
{
    EXPECT_EQ(DateTimeToJD(0), 2415018.5L);
    // Day 0 is a midnight, hence the half in the offset: 36526.5 + 2415018.5 = 2451545.0, noon on
    // 2000-01-01.
    EXPECT_EQ(DateTimeToJD(36526.5), 2451545.0L);
    EXPECT_EQ(JDToDateTime(2451545.0L), 36526.5);
    EXPECT_EQ(JDOffset, 2415018.5L);
}

// The system clock's count: 1,700,000,000 s after 1970 began was
// 2023-11-14 22:13:20 (date -u -d @1700000000).
TEST(Calendar, MillisecondsOfTheSystemClock)
{
    EXPECT_EQ(DateTimeFromUnixMilliseconds(0), EncodeDate(1970, 1, 1));
    EXPECT_NEAR(DateTimeFromUnixMilliseconds(1'700'000'000'000LL),
                EncodeDate(2023, 11, 14) + (22 * 3600 + 13 * 60 + 20) / 86400.0, 1e-9);
    // Counts before 1970 are negative; this one is exactly one day.
    EXPECT_NEAR(DateTimeFromUnixMilliseconds(-86'400'000LL), EncodeDate(1969, 12, 31), 1e-12);
}

TEST(Calendar, ModuleConstants)
{
    EXPECT_EQ(CalendarDateToJD(2000, 1, 1), 2451544.5L);
    EXPECT_EQ(CalendarDateToJD(1999, 1, 1), 2451179.5L);
    EXPECT_EQ(Epoch2000, 36526);
    EXPECT_EQ(Epoch1999, 36161);
    EXPECT_EQ(GregorianChangeJD, 2299160.5L);
}

TEST(Calendar, GregorianChange)
{
    EXPECT_EQ(CalendarDateToJD(1582, 10, 4), 2299159.5L);
    // October 15 follows October 4 directly, one Julian Day later; the ten dates between are
    // refused below.
    EXPECT_EQ(CalendarDateToJD(1582, 10, 15), 2299160.5L);
    for (std::uint16_t day = 5; day <= 14; ++day)
        EXPECT_EQ(ConversionMessage([&] { CalendarDateToJD(1582, 10, day); }),
                  "Date invalid due to calendar change") << day;
}

TEST(Calendar, ValidationMessages)
{
    struct Case { std::uint16_t y, m, d; const char* message; };
    // Month 15 is the first refused above December, as 13 and 14 are accepted. 1900-02-29 fails
    // because 1900 is after the change and no Gregorian leap year.
    for (const Case& c : {Case{0, 1, 1, "Invalid year"}, Case{10000, 1, 1, "Invalid year"},
                          Case{2000, 15, 1, "Invalid month"}, Case{2000, 1, 0, "Invalid day"},
                          Case{2000, 1, 32, "Invalid day"}, Case{2000, 4, 31, "Invalid day"},
                          Case{2000, 2, 30, "Invalid day"}, Case{1900, 2, 29, "Invalid day"}}) {
        EXPECT_EQ(ConversionMessage([&] { CalendarDateToJD(c.y, c.m, c.d); }), c.message)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(Calendar, LeapDaysInBothCalendars)
{
    EXPECT_NO_THROW(GregorianCalendarToJD(2000, 2, 29));
    EXPECT_EQ(ConversionMessage([] { GregorianCalendarToJD(1900, 2, 29); }), "Invalid day");
    EXPECT_EQ(ConversionMessage([] { GregorianCalendarToJD(2001, 2, 29); }), "Invalid day");
    EXPECT_NO_THROW(JulianCalendarToJD(1900, 2, 29));
    // 1500 precedes the change, so the Julian rule applies and its February has 29 days.
    EXPECT_EQ(CalendarDateToJD(1500, 2, 29), CalendarDateToJD(1500, 3, 1) - 1);
}

TEST(Calendar, MonthsZeroThirteenFourteenCountIntoNeighbouringYears)
{
    EXPECT_EQ(GregorianCalendarToJD(2000, 0, 31), GregorianCalendarToJD(1999, 12, 31));
    EXPECT_EQ(GregorianCalendarToJD(2000, 13, 31), GregorianCalendarToJD(2001, 1, 31));
    // The length of February comes from the year the month lands in: month 14 of 2003 is February
    // 2004, a leap year, while month 14 of 2000 is February 2001, which has no 29th.
    EXPECT_EQ(GregorianCalendarToJD(2003, 14, 29), GregorianCalendarToJD(2004, 2, 29));
    EXPECT_EQ(ConversionMessage([] { GregorianCalendarToJD(2000, 14, 29); }), "Invalid day");
}

TEST(EncodeDate, ProlepticGregorianDays)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
    // The Gregorian rules run back to year 1 with no days dropped in 1582.
    EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
    EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
    EXPECT_EQ(ConversionMessage([] { EncodeDate(0, 1, 1); }), "Invalid argument to date encode");
    EXPECT_EQ(ConversionMessage([] { EncodeDate(10000, 1, 1); }), "Invalid argument to date encode");
    EXPECT_EQ(ConversionMessage([] { EncodeDate(2001, 2, 29); }), "Invalid argument to date encode");
}

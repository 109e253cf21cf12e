#include <gtest/gtest.h>

#include "app/engine/almanac/clock_minutes.h"
#include "app/engine/text/day_texts.h"
#include "app/engine/text/hour_now_text.h"
#include "app/engine/text/hour_texts.h"
#include "grid_start_texts.h"
#include "app/engine/almanac/planetary_hours.h"
#include "app/engine/time/zone_rule.h"
#include "astro/calendar.h"

namespace veltrano {
namespace {

astro::TDateTime At(int h, int m, double s)
{
    return astro::EncodeDate(2024, 10, 7) + (h * 3600 + m * 60 + s) / 86400.0;
}

// Lengths come from clock readings with the seconds dropped, counted in
// universal minutes, so that a change of the clocks between two events does
// not change the time between them.
TEST(UniversalClockMinute, GivesLengthsFromClockReadingsWithSecondsDropped)
{
    const FixedZoneRuleSource universal(std::nullopt);
    const auto minute = [&](astro::TDateTime t) { return UniversalClockMinute(t, universal); };
    const long long day = minute(At(17, 15, 10)) - minute(At(6, 42, 50));
    const long long night = minute(At(6, 43, 59) + 1) - minute(At(17, 15, 10));
    EXPECT_EQ(day, 633);
    EXPECT_EQ(night, 808);
    EXPECT_EQ(LengthText(633), QStringLiteral("10h 33m"));
    EXPECT_EQ(LengthText(808), QStringLiteral("13h 28m"));
    EXPECT_EQ(minute(At(0, 0, 0)), static_cast<long long>(At(0, 0, 0)) * 1440);
}

TEST(UniversalClockMinute, CountsRealTimeAcrossAChangeOfTheClocks)
{
    const FixedZoneRuleSource rome(ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3"));
    const auto minute = [&](astro::TDateTime t) { return UniversalClockMinute(t, rome); };
    // 25 March 2023, 17:26:51 UT (18:26 on the clock) to 05:03:26 UT the
    // next morning (07:03 on the clock, an hour ahead since 02:00).
    const astro::TDateTime set = astro::EncodeDate(2023, 3, 25) + (17 * 60 + 26.85) / 1440;
    const astro::TDateTime rise = astro::EncodeDate(2023, 3, 26) + (5 * 60 + 3.43) / 1440;
    EXPECT_EQ(minute(rise) - minute(set), 11 * 60 + 37);
    EXPECT_EQ(LengthText(-90), QStringLiteral("-1h -30m"));
}

TEST(ClockReading, RoundsToTheMillisecondFirst)
{
    const HourMinute reading = ClockReading(At(10, 59, 59.9996));
    EXPECT_EQ(reading.Hour, 11);
    EXPECT_EQ(reading.Minute, 0);
}

// The hours of a day that begins at 06:42 universal time.
DayHourList HoursFrom(HourMinute first, double dayHour, double nightHour)
{
    const FixedZoneRuleSource universal(std::nullopt);
    const astro::TDateTime instant = astro::EncodeDate(2024, 10, 7) + (first.Hour * 60 + first.Minute) / 1440.0;
    return PlanetaryHoursOfDay({first, instant, dayHour, nightHour}, 0, universal);
}

TEST(HourStartsInTheGrid, RoundHalvesToEvenOnlyForDisplay)
{
    const auto quarter = GridStartTexts(HoursFrom({6, 42}, 52.75, 60));
    EXPECT_EQ(quarter[0], QStringLiteral("06:42"));
    EXPECT_EQ(quarter[1], QStringLiteral("07:35"));  // 454.75 -> 455, 34.75 -> 35
    EXPECT_EQ(quarter[2], QStringLiteral("08:28"));  // 507.5 -> 508, 27.5 -> 28
    EXPECT_EQ(quarter[3], QStringLiteral("09:20"));
    const auto half = GridStartTexts(HoursFrom({6, 42}, 52.5, 60));
    EXPECT_EQ(half[1], QStringLiteral("07:34"));  // 454.5 -> 454, 34.5 -> 34
}

TEST(HourStartsInTheGrid, StartFromZeroHoursAgainPastMidnight)
{
    const auto starts = GridStartTexts(HoursFrom({6, 0}, 60, 70));
    EXPECT_EQ(starts[12], QStringLiteral("18:00"));
    EXPECT_EQ(starts[17], QStringLiteral("23:50"));
    EXPECT_EQ(starts[18], QStringLiteral("01:00"));
    EXPECT_EQ(starts[23], QStringLiteral("06:50"));
    const auto exact = GridStartTexts(HoursFrom({6, 0}, 60, 60));
    EXPECT_EQ(exact[18], QStringLiteral("00:00"));
    EXPECT_EQ(exact[23], QStringLiteral("05:00"));
}

// The title and the notice read an hour's end as the week's table reads the
// next hour's start: the same instant, the same minute (07:35 for 454.75
// minutes, not 07:34 with its seconds dropped), also on the night the clocks
// go forward in Rome.
TEST(HourNowTitle, EndReadsTheMinuteTheTableShowsForTheNextStart)
{
    const FixedZoneRuleSource rome(ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3"));
    const astro::TDateTime sunrise = astro::EncodeDate(2023, 3, 25) + (5 * 60 + 5) / 1440.0;
    const DayHourList days[] = {HoursFrom({6, 42}, 52.75, 67.25), HoursFrom({6, 42}, 52.5, 60),
                                PlanetaryHoursOfDay({{6, 5}, sunrise, 741 / 12.0, 697 / 12.0}, 5, rome)};
    const LocaleFormats formats;
    for (const DayHourList& hours : days) {
        const auto starts = GridStartTexts(hours);
        for (std::size_t i = 0; i + 1 < hours.size(); ++i) {
            HoursNow now;
            now.current = HourInForce{QDate(2024, 10, 7), hours[i]};
            EXPECT_TRUE(HourNowTitle(now, formats).endsWith(QStringLiteral(" fino alle ") + starts[i + 1]))
                << HourNowTitle(now, formats).toStdString() << " before " << starts[i + 1].toStdString();
            EXPECT_TRUE(HourBeganText(*now.current, formats).endsWith(starts[i + 1])) << i;
        }
    }
    HoursNow first;
    first.current = HourInForce{QDate(2024, 10, 7), days[0][0]};
    EXPECT_EQ(HourNowTitle(first, formats), QStringLiteral("Veltrano — ora della Luna fino alle 07:35"));
}

}  // namespace
}  // namespace veltrano

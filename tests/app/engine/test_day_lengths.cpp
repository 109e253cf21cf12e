#include <gtest/gtest.h>

#include "app/engine/day_lengths.h"
#include "app/engine/planetary_hours.h"
#include "astro/calendar.h"

namespace veltrano {
namespace {

astro::TDateTime At(int h, int m, double s)
{
    return astro::EncodeDate(2024, 10, 7) + (h * 3600 + m * 60 + s) / 86400.0;
}

TEST(DayNightLengths, ComeFromClockReadingsWithSecondsDropped)
{
    const DayNightMinutes lengths = DayNightLengths(ClockReading(At(6, 42, 50)), ClockReading(At(17, 15, 10)),
                                                    ClockReading(At(6, 43, 59)));
    EXPECT_EQ(lengths.Day, 633);
    EXPECT_EQ(lengths.Night, 808);
    EXPECT_EQ(LengthText(lengths.Day), QStringLiteral("10h 33m"));
    EXPECT_EQ(LengthText(lengths.Night), QStringLiteral("13h 28m"));
    EXPECT_EQ(lengths.Day / 12.0, 52.75);
}

TEST(DayNightLengths, ASunsetReadBeforeSunriseGivesANegativeDay)
{
    // Sunset after midnight on the local clock.
    const DayNightMinutes lengths = DayNightLengths({10, 20}, {0, 50}, {10, 25});
    EXPECT_EQ(lengths.Day, -570);
    EXPECT_EQ(LengthText(lengths.Day), QStringLiteral("-9h -30m"));
    EXPECT_EQ(LengthText(-90), QStringLiteral("-1h -30m"));
    EXPECT_EQ(LengthText(-30), QStringLiteral("0h -30m"));
    EXPECT_EQ(lengths.Night, 2015);
}

TEST(ClockReading, RoundsToTheMillisecondFirst)
{
    const HourMinute reading = ClockReading(At(10, 59, 59.9996));
    EXPECT_EQ(reading.Hour, 11);
    EXPECT_EQ(reading.Minute, 0);
}

TEST(HourStartTexts, RoundHalvesToEvenOnlyForDisplay)
{
    const auto quarter = HourStartTexts({6, 42}, 52.75, 60);
    EXPECT_EQ(quarter[0], QStringLiteral("06:42"));
    EXPECT_EQ(quarter[1], QStringLiteral("07:35"));  // 454.75 -> 455, 34.75 -> 35
    EXPECT_EQ(quarter[2], QStringLiteral("08:28"));  // 507.5 -> 508, 27.5 -> 28
    EXPECT_EQ(quarter[3], QStringLiteral("09:20"));
    const auto half = HourStartTexts({6, 42}, 52.5, 60);
    EXPECT_EQ(half[1], QStringLiteral("07:34"));  // 454.5 -> 454, 34.5 -> 34
}

TEST(HourStartTexts, StartFromZeroHoursAgainPastMidnight)
{
    const auto starts = HourStartTexts({6, 0}, 60, 70);
    EXPECT_EQ(starts[12], QStringLiteral("18:00"));
    EXPECT_EQ(starts[17], QStringLiteral("23:50"));
    EXPECT_EQ(starts[18], QStringLiteral("01:00"));
    EXPECT_EQ(starts[23], QStringLiteral("06:50"));
    const auto exact = HourStartTexts({6, 0}, 60, 60);
    EXPECT_EQ(exact[18], QStringLiteral("00:00"));
    EXPECT_EQ(exact[23], QStringLiteral("05:00"));
}

}  // namespace
}  // namespace veltrano

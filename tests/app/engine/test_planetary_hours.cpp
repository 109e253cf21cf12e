#include <gtest/gtest.h>

#include "app/engine/almanac/planetary_hours.h"
#include "app/engine/almanac/planetary_tables.h"
#include "app/engine/text/hour_texts.h"
#include "grid_start_texts.h"
#include "astro/calendar.h"

namespace veltrano {
namespace {

constexpr double Minute = 1.0 / 1440;

TEST(PlanetaryHoursOfDay, TwelveDayHoursThenTwelveNightHoursInTheCycle)
{
    // Tuesday: Marte rules the first hour.
    const FixedZoneRuleSource universal(std::nullopt);
    const astro::TDateTime sunrise = astro::EncodeDate(2024, 10, 8) + 402 * Minute;
    const auto hours = PlanetaryHoursOfDay({{6, 42}, sunrise, 52.75, 67.25}, DayRulers[1], universal);
    EXPECT_DOUBLE_EQ(hours[0].Start, sunrise);
    EXPECT_NEAR(hours[0].End, sunrise + 52.75 * Minute, 1e-9);
    EXPECT_DOUBLE_EQ(hours[12].ClockStartMinutes, 402 + 12 * 52.75);
    EXPECT_NEAR(hours[23].End, sunrise + (12 * 52.75 + 12 * 67.25) * Minute, 1e-9);  // past midnight
    const char* expected[] = {"Marte", "Sole", "Venere", "Mercurio", "Luna", "Saturno", "Giove"};
    for (std::size_t i = 0; i < hours.size(); ++i) {
        EXPECT_EQ(hours[i].Number, static_cast<int>(i) + 1);
        EXPECT_EQ(hours[i].Daytime(), i < 12);
        EXPECT_STREQ(PlanetNames[hours[i].Planet], expected[i % 7]) << i;
        if (i > 0) {
            EXPECT_EQ(hours[i].Start, hours[i - 1].End);
        }
    }
    // 24 hours on, the cycle has moved by three: Wednesday's ruler follows.
    EXPECT_EQ((hours[23].Planet + 1) % 7, DayRulers[2]);
}

// The night the clocks go forward in Rome: twelve equal hours of real time,
// each shown on the clock at its own start, which jumps an hour at 02:00.
TEST(PlanetaryHoursOfDay, NightHoursAreEqualInRealTimeAcrossAChangeOfTheClocks)
{
    const FixedZoneRuleSource rome(ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3"));
    // Sunrise 06:05 CET (05:05 UT) on 25 March 2023; day 741, night 697 minutes.
    const astro::TDateTime sunrise = astro::EncodeDate(2023, 3, 25) + (5 * 60 + 5) * Minute;
    const auto hours = PlanetaryHoursOfDay({{6, 5}, sunrise, 741 / 12.0, 697 / 12.0}, 5, rome);
    const auto texts = GridStartTexts(hours);
    for (std::size_t i = 13; i < hours.size(); ++i)
        EXPECT_NEAR(hours[i].Start - hours[i - 1].Start, 697 / 12.0 * Minute, 1e-9) << i;
    EXPECT_NEAR(hours[23].End, sunrise + (741 + 697) * Minute, 1e-9);
    EXPECT_EQ(texts[12], QStringLiteral("18:26"));  // sunset
    EXPECT_EQ(texts[19], QStringLiteral("01:13"));  // 18:26 + 7 night hours of 58.08 minutes
    EXPECT_EQ(texts[20], QStringLiteral("03:11"));  // 02:11 is not on the clock that night
    EXPECT_EQ(texts[21], QStringLiteral("04:09"));
    EXPECT_EQ(texts[23], QStringLiteral("06:05"));  // a night hour before 07:03, the next sunrise
}

}  // namespace
}  // namespace veltrano

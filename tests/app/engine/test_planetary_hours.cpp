#include <gtest/gtest.h>

#include "app/engine/planetary_hours.h"
#include "app/engine/planetary_tables.h"

namespace veltrano {
namespace {

TEST(PlanetaryHoursOfDay, TwelveDayHoursThenTwelveNightHoursInTheCycle)
{
    // Tuesday: Marte rules the first hour.
    const auto hours = PlanetaryHoursOfDay({6, 42}, 52.75, 67.25, DayRulers[1]);
    EXPECT_DOUBLE_EQ(hours[0].StartMinutes, 402);
    EXPECT_DOUBLE_EQ(hours[0].EndMinutes, 454.75);
    EXPECT_DOUBLE_EQ(hours[12].StartMinutes, 402 + 12 * 52.75);
    EXPECT_DOUBLE_EQ(hours[23].EndMinutes, 402 + 12 * 52.75 + 12 * 67.25);  // past midnight
    const char* expected[] = {"Marte", "Sole", "Venere", "Mercurio", "Luna", "Saturno", "Giove"};
    for (std::size_t i = 0; i < hours.size(); ++i) {
        EXPECT_EQ(hours[i].Number, static_cast<int>(i) + 1);
        EXPECT_EQ(hours[i].Daytime(), i < 12);
        EXPECT_STREQ(PlanetNames[hours[i].Planet], expected[i % 7]) << i;
        if (i > 0) {
            EXPECT_EQ(hours[i].StartMinutes, hours[i - 1].EndMinutes);
        }
    }
    // 24 hours on, the cycle has moved by three: Wednesday's ruler follows.
    EXPECT_EQ((hours[23].Planet + 1) % 7, DayRulers[2]);
}

// The grid's texts are the same bounds rounded for display.
TEST(PlanetaryHoursOfDay, AreWhatTheGridShowsRounded)
{
    const auto hours = PlanetaryHoursOfDay({6, 42}, 52.75, 60, 0);
    const auto texts = HourStartTexts({6, 42}, 52.75, 60);
    EXPECT_DOUBLE_EQ(hours[1].StartMinutes, 454.75);
    EXPECT_EQ(texts[1], QStringLiteral("07:35"));
}

}  // namespace
}  // namespace veltrano

// The almanac goes on past risings and settings that do not happen: at a
// polar place it records which values are missing and why, and has the rest.
#include <map>

#include <gtest/gtest.h>

#include "app/engine/almanac/almanac.h"
#include "app/engine/almanac/planetary_tables.h"
#include "app/engine/text/hour_texts.h"
#include "app/engine/text/site_text.h"
#include "astro/calendar.h"
#include "astro/moon_position.h"
#include "astro/topocentric.h"
#include "italian_almanac_test.h"

namespace veltrano {
namespace {

using astro::EncodeDate;
using astro::TDateTime;
using V = DayValue;
constexpr MissingReason Above = MissingReason::AlwaysAbove;
constexpr MissingReason Below = MissingReason::AlwaysBelow;

// Tromsø (69°39' N, 18°57' E), on the Central European rule.
class MissingEvents : public ItalianAlmanacTest {
protected:
    MissingEvents() : ItalianAlmanacTest(QStringLiteral("+69:39:00"), QStringLiteral("+18:57:00")) {}
};

struct SunCase {
    const char* what;
    int year, month, day;
    std::map<DayValue, MissingReason> missing;  // of the Sun's values
};

void PrintTo(const SunCase& c, std::ostream* os) { *os << c.what; }

class MissingSunEvents : public MissingEvents, public ::testing::WithParamInterface<SunCase> {};

TEST_P(MissingSunEvents, AreRecordedWithTheirReasonAndTheRestIsThere)
{
    const SunCase& c = GetParam();
    const TDateTime D = EncodeDate(c.year, c.month, c.day);
    const DayRecord day = Day(D);
    const DayTexts texts = FormatDay(day, formats_);

    for (const V value : {V::SunRise, V::SunSet, V::SunTransit, V::DayLength, V::NightLength, V::DayHourLength,
                          V::NightHourLength}) {
        const auto expected = c.missing.find(value);
        const ShownValue& shown = texts[value];
        if (expected == c.missing.end()) {
            EXPECT_FALSE(shown.missing) << static_cast<int>(value);
            EXPECT_TRUE(shown.text) << static_cast<int>(value);
        } else {
            EXPECT_EQ(shown.missing, expected->second) << static_cast<int>(value);
            EXPECT_FALSE(shown.text) << static_cast<int>(value);  // no text instead
        }
    }
    // A missing sunrise or sunset after it leaves the day without hours; a
    // day whose night does not end has its day hours alone.
    const DayHours hours = almanac_.PlanetaryHoursOf(D);
    EXPECT_EQ(hours.hours.has_value(), c.missing.count(V::DayLength) == 0);
    if (hours.hours) {
        EXPECT_EQ(hours.hours->size(), c.missing.count(V::NightLength) ? 12u : 24u);
    }
    EXPECT_EQ(hours.missing, c.missing.count(V::NightLength) ? std::optional(c.missing.at(V::NightLength))
                                                              : std::nullopt);

    // What does not depend on the place is as it is in Rome; the Moon's
    // events are there or recorded missing.
    Almanac rome(zone_);
    rome.site = SiteFromTexts(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00"));
    const DayRecord romeDay = rome.ComputeDay(D);
    EXPECT_EQ(day.litFraction, romeDay.litFraction);
    EXPECT_EQ(day.ageDays, romeDay.ageDays);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(day.nextPhases[i]->universal, romeDay.nextPhases[i]->universal);
        EXPECT_EQ(day.seasons[i]->universal, romeDay.seasons[i]->universal);
    }
    EXPECT_EQ(day.perihelion->universal, romeDay.perihelion->universal);
    EXPECT_EQ(day.apogee->universal, romeDay.apogee->universal);
    ASSERT_TRUE(day.moon);
    for (const ClockedEvent* e : {&day.moon->rise, &day.moon->transit, &day.moon->set})
        EXPECT_EQ(e->missing.has_value(), e->instant == 0);
}

// Everything of the Sun but its culmination, which happens every day.
const std::map<DayValue, MissingReason> AllSun(MissingReason r)
{
    return {{V::SunRise, r},     {V::SunSet, r},        {V::DayLength, r},
            {V::NightLength, r}, {V::DayHourLength, r}, {V::NightHourLength, r}};
}

INSTANTIATE_TEST_SUITE_P(
    Tromso, MissingSunEvents,
    ::testing::Values(
        SunCase{"PolarNight", 2024, 12, 15, AllSun(Below)},
        SunCase{"MidnightSun", 2024, 6, 21, AllSun(Above)},
        // The last sunrise before the polar night (11:05, sunset 11:58): the
        // night has no end.
        SunCase{"LastSunrise", 2024, 11, 26, {{V::NightLength, Below}, {V::NightHourLength, Below}}},
        // The Sun only grazes the horizon: no sunrise and no sunset, though
        // one correction alone gives a sunrise after the sunset.
        SunCase{"GrazingOnly", 2024, 11, 27, AllSun(Below)},
        // The last sunset before the midnight sun, at 00:09 after a sunrise
        // at 01:11: no sunset follows the sunrise, the day has no end.
        SunCase{"LastSunset", 2024, 5, 17,
                {{V::DayLength, Above}, {V::NightLength, Above}, {V::DayHourLength, Above},
                 {V::NightHourLength, Above}}},
        // The centre of the Sun stays above the horizon, its rim does not
        // touch it: no sunrise, yet a transit.
        SunCase{"TransitOnly", 2024, 5, 20, AllSun(Above)}),
    [](const auto& info) { return std::string(info.param.what); });

// The Moon stays up when it stands far enough north, and away when south.
TEST_F(MissingEvents, TheMoonIsRecordedAboveWhenItStandsNorthAndBelowWhenSouth)
{
    int above = 0, below = 0;
    for (TDateTime D = EncodeDate(2024, 11, 1); D < EncodeDate(2025, 1, 1); D += 1) {
        const DayRecord day = Day(D);
        const std::optional<MissingReason> told = day.moon->rise.missing;
        if (!told || *told == MissingReason::NoneThisDay) continue;
        astro::SkyPosition moon;
        astro::LunarPosition(moon, D);
        astro::TopocentricCorrection(moon, D, almanac_.site.SiteLatitude, almanac_.site.SiteLongitude, 0);
        EXPECT_EQ(*told, moon.Declination > 0 ? Above : Below) << D;
        ++(*told == Above ? above : below);
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
}

TEST_F(MissingEvents, AWeekLeavesTheDaysWithoutHoursEmptyAndFillsTheOthers)
{
    // The polar night ends in this week: Monday and Tuesday have no sunrise
    // (the first is at 11:25 on Wednesday, 15 January 2025).
    const TDateTime monday = EncodeDate(2025, 1, 13);
    const WeekHours week = almanac_.Week(monday + 2);
    EXPECT_EQ(week.monday, monday);
    const TextGrid grid = WeekHoursGrid(week, monday + 2);
    for (int c = 1; c <= 7; ++c) {
        const DayHours& day = week.days[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(day.hours.has_value(), c >= 3) << c;
        EXPECT_FALSE(grid.Cell(c, 0).isEmpty()) << c;
        for (int r = 1; r <= 24; ++r) EXPECT_EQ(grid.Cell(c, r).isEmpty(), c < 3) << c << " " << r;
        if (c < 3) continue;
        // Each day's first hour begins at its sunrise, under its ruler.
        const DayRecord record = Day(monday + (c - 1));
        EXPECT_NEAR(MinutesBetween(record.sun->rise.instant, day.hours->front().Start), 0, 1);
        EXPECT_EQ(day.hours->front().Planet, DayRulers[static_cast<std::size_t>(c - 1)]);
    }
    EXPECT_EQ(grid.Cell(3, 0), QStringLiteral("MERCOLEDI 15"));
}

}  // namespace
}  // namespace veltrano

// The almanac goes on past risings and settings that do not happen: at a
// polar place it tells which values are missing and why, and shows the rest.
#include <map>

#include <gtest/gtest.h>

#include "app/engine/almanac.h"
#include "app/engine/planetary_tables.h"
#include "astro/calendar.h"
#include "astro/errors.h"
#include "astro/moon_position.h"
#include "astro/topocentric.h"
#include "italian_almanac_test.h"

namespace veltrano {
namespace {

using astro::EncodeDate;
using astro::TDateTime;
using L = AlmanacLabel;
constexpr MissingReason Above = MissingReason::AlwaysAbove;
constexpr MissingReason Below = MissingReason::AlwaysBelow;

// Tromsø (69°39' N, 18°57' E), in Italian on the Central European rule.
class MissingEvents : public ItalianAlmanacTest {
protected:
    MissingEvents() : ItalianAlmanacTest(QStringLiteral("+69:39:00"), QStringLiteral("+18:57:00"))
    {
        ShowOldEverywhere();
        MarkSharedValues();
    }
};

struct SunCase {
    const char* what;
    int year, month, day;
    std::map<AlmanacLabel, MissingReason> missing;  // of the Sun's labels
};

void PrintTo(const SunCase& c, std::ostream* os) { *os << c.what; }

class MissingSunEvents : public MissingEvents, public ::testing::WithParamInterface<SunCase> {};

TEST_P(MissingSunEvents, AreToldWithTheirReasonAndTheRestIsShown)
{
    const SunCase& c = GetParam();
    const TDateTime D = EncodeDate(c.year, c.month, c.day);
    almanac_.UpdateAlmanac(true, D);

    for (const L label : {L::albas, L::tramontos, L::culmines, L::DurataGiorno, L::duratanotte,
                          L::LabelOraMagica, L::labeloramagicanotte}) {
        const auto expected = c.missing.find(label);
        const auto told = view_.missing.find(label);
        if (expected == c.missing.end()) {
            EXPECT_TRUE(told == view_.missing.end()) << ControlName(label);
            EXPECT_NE(view_.Label(label), Old) << ControlName(label);
        } else {
            ASSERT_TRUE(told != view_.missing.end()) << ControlName(label);
            EXPECT_EQ(told->second, expected->second) << ControlName(label);
            EXPECT_EQ(view_.Label(label), Old) << ControlName(label);  // no text instead
        }
    }
    // A missing sunrise or sunset after it leaves the shared values as they
    // were; a day whose night does not end has its day hours alone.
    const bool dayHours = c.missing.count(L::DurataGiorno) == 0;
    EXPECT_EQ(almanac_.sharedValuesKnown, dayHours);
    if (!dayHours) {
        EXPECT_EQ(almanac_.FirstHourStart.Hour, 99);
        EXPECT_EQ(almanac_.DayHourMinutes, -1);
    }
    EXPECT_EQ(almanac_.NightHourMinutes, -1);
    EXPECT_EQ(almanac_.nightHoursMissing, c.missing.count(L::duratanotte) ? std::optional(c.missing.at(L::duratanotte))
                                                                           : std::nullopt);

    // What does not depend on the place is shown as it is in Rome; the
    // Moon's events are there or told missing.
    RecordingView romeView;
    Almanac rome(romeView, formats_, zone_);
    rome.site = SiteFromTexts(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00"));
    rome.UpdateAlmanac(true, D);
    for (const L label : {L::LabelPercentualeLuna, L::EtaLunare, L::lunanuova, L::primoquarto,
                          L::lunapiena, L::ultimoquarto, L::primavera, L::primavera1, L::estate,
                          L::estate1, L::autunno, L::autunno1, L::inverno, L::inverno1, L::perielio,
                          L::apogeo}) {
        EXPECT_EQ(view_.Label(label), romeView.Label(label)) << ControlName(label);
        EXPECT_NE(view_.Label(label), Old) << ControlName(label);
    }
    for (const L label : {L::Albal, L::Culminel, L::tramontol})
        EXPECT_NE(view_.Label(label) != Old, view_.missing.count(label) == 1) << ControlName(label);
    EXPECT_EQ(view_.writes.back(), view_.missing.count(L::tramontol) ? "missing tramontol" : "tramontol");
}

// Everything of the Sun but its culmination, which happens every day.
const std::map<AlmanacLabel, MissingReason> AllSun(MissingReason r)
{
    return {{L::albas, r}, {L::tramontos, r}, {L::DurataGiorno, r},
            {L::duratanotte, r}, {L::LabelOraMagica, r}, {L::labeloramagicanotte, r}};
}

INSTANTIATE_TEST_SUITE_P(
    Tromso, MissingSunEvents,
    ::testing::Values(
        SunCase{"PolarNight", 2024, 12, 15, AllSun(Below)},
        SunCase{"MidnightSun", 2024, 6, 21, AllSun(Above)},
        // The last sunrise before the polar night (11:05, sunset 11:58): the
        // night has no end.
        SunCase{"LastSunrise", 2024, 11, 26, {{L::duratanotte, Below}, {L::labeloramagicanotte, Below}}},
        // The Sun only grazes the horizon: no sunrise and no sunset, though
        // one correction alone gives a sunrise after the sunset.
        SunCase{"GrazingOnly", 2024, 11, 27, AllSun(Below)},
        // The last sunset before the midnight sun, at 00:09 after a sunrise
        // at 01:11: no sunset follows the sunrise, the day has no end.
        SunCase{"LastSunset", 2024, 5, 17,
                {{L::DurataGiorno, Above}, {L::duratanotte, Above}, {L::LabelOraMagica, Above},
                 {L::labeloramagicanotte, Above}}},
        // The centre of the Sun stays above the horizon, its rim does not
        // touch it: no sunrise, yet a transit.
        SunCase{"TransitOnly", 2024, 5, 20, AllSun(Above)}),
    [](const auto& info) { return std::string(info.param.what); });

// The Moon stays up when it stands far enough north, and away when south.
TEST_F(MissingEvents, TheMoonIsToldAboveWhenItStandsNorthAndBelowWhenSouth)
{
    int above = 0, below = 0;
    for (TDateTime D = EncodeDate(2024, 11, 1); D < EncodeDate(2025, 1, 1); D += 1) {
        view_.missing.clear();
        ShowOldEverywhere();
        almanac_.UpdateAlmanac(true, D);
        const auto told = view_.missing.find(L::Albal);
        if (told == view_.missing.end() || told->second == MissingReason::NoneThisDay) continue;
        astro::SkyPosition moon;
        astro::LunarPosition(moon, D);
        astro::TopocentricCorrection(moon, D, almanac_.site.SiteLatitude, almanac_.site.SiteLongitude, 0);
        EXPECT_EQ(told->second, moon.Declination > 0 ? Above : Below) << D;
        ++(told->second == Above ? above : below);
        EXPECT_NE(view_.missing.count(L::Culminel) == 0, view_.Label(L::Culminel) == Old) << D;
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
}

TEST_F(MissingEvents, AWeekLeavesTheDaysWithoutHoursEmptyAndFillsTheOthers)
{
    // The polar night ends in this week: Monday and Tuesday have no sunrise
    // (the first is at 11:25 on Wednesday, 15 January 2025).
    const TDateTime monday = EncodeDate(2025, 1, 13);
    almanac_.FillPlanetaryHours(monday + 2);
    RecordingView scratch;
    Almanac probe(scratch, formats_, zone_);
    probe.site = almanac_.site;
    for (int c = 1; c <= 7; ++c) {
        probe.UpdateAlmanac(false, monday + (c - 1));
        EXPECT_EQ(probe.sharedValuesKnown, c >= 3) << c;
        EXPECT_FALSE(view_.Cell(AlmanacGrid::Pianeti, c, 0).isEmpty()) << c;
        for (int r = 1; r <= 24; ++r) {
            ASSERT_EQ(view_.cells.count({AlmanacGrid::Pianeti, c, r}), 1u) << c << " " << r;
            EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, c, r).isEmpty(), c < 3) << c << " " << r;
        }
        if (c < 3) continue;
        const QString first = view_.Cell(AlmanacGrid::Pianeti, c, 1);
        EXPECT_EQ(first, QStringLiteral("%1:%2 %3")
                             .arg(probe.FirstHourStart.Hour, 2, 10, QLatin1Char('0'))
                             .arg(probe.FirstHourStart.Minute, 2, 10, QLatin1Char('0'))
                             .arg(QString::fromLatin1(PlanetNames[DayRulers[static_cast<std::size_t>(c - 1)]])));
    }
    EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 3, 0), QStringLiteral("MERCOLEDI 15"));
    // The shared values are the next Monday's, a day with hours.
    EXPECT_TRUE(almanac_.sharedValuesKnown);
}

}  // namespace
}  // namespace veltrano

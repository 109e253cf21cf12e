#include <gtest/gtest.h>

#include "app/engine/almanac/almanac.h"
#include "app/engine/almanac/planetary_tables.h"
#include "app/engine/text/hour_texts.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/date_time_fields.h"
#include "astro/calendar.h"
#include "astro/delta_t.h"
#include "astro/seasons.h"
#include "italian_almanac_test.h"

namespace veltrano {
namespace {

using astro::EncodeDate;
using astro::TDateTime;

// An instant given on the clock of Rome (CET, +1 h in winter).
TDateTime RomeWinterClock(int year, int month, int day, int hour, int minute, int second)
{
    return EncodeDate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// The almanac of the window's design site (41°48' N, 12°36' E) on the
// Italian zone rule.
class AlmanacTest : public ItalianAlmanacTest {
protected:
    AlmanacTest() : ItalianAlmanacTest(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00")) {}
    void AtSvalbard() { almanac_.site = SiteFromTexts(QStringLiteral("+78:00:00"), QStringLiteral("+15:00:00")); }
};

TEST_F(AlmanacTest, ADayHasEveryValueInEachOfItsTimeScales)
{
    const DayRecord day = Day(EncodeDate(2024, 1, 11));
    EXPECT_EQ(day.moonPicture, EncodeDate(2024, 1, 11));
    EXPECT_NEAR(static_cast<double>(*day.litFraction), 0.005, 0.0005);
    EXPECT_NEAR(static_cast<double>(*day.ageDays), 29.0, 0.05);
    EXPECT_EQ(day.phaseWord, PhaseWord::NewMoon);

    // The Sun's times: universal, and on the clock an hour later.
    const SunDay& sun = *day.sun;
    // Within the second the clock shows.
    const auto second = [](TDateTime local, TDateTime shown) { return MinutesBetween(shown, local) * 60; };
    EXPECT_NEAR(second(sun.rise.local, RomeWinterClock(2024, 1, 11, 7, 36, 13)), 0.5, 0.5);
    EXPECT_NEAR(second(sun.set.local, RomeWinterClock(2024, 1, 11, 16, 58, 38)), 0.5, 0.5);
    EXPECT_NEAR(second(sun.transit.local, RomeWinterClock(2024, 1, 11, 12, 17, 18)), 0.5, 0.5);
    EXPECT_NEAR(MinutesBetween(sun.rise.instant, sun.rise.local), 60, 1e-6);
    EXPECT_EQ(sun.day.minutes, 562);
    EXPECT_EQ(sun.night.minutes, 877);
    EXPECT_EQ(sun.day.HourMinutes(), 562.0 / 12);
    EXPECT_EQ(sun.night.HourMinutes(), 877.0 / 12);
    EXPECT_TRUE(sun.otherRises.empty());
    EXPECT_TRUE(sun.otherSets.empty());

    // The phase computed in dynamical time, shown through Delta T on the clock.
    const DynamicalInstant& newMoon = *day.NextPhase(Phase::New);
    EXPECT_EQ(newMoon.universal, astro::UniversalFromDynamical(newMoon.dynamical));
    EXPECT_NEAR(newMoon.DeltaTSeconds(), 69.2, 0.5);
    EXPECT_NEAR(MinutesBetween(newMoon.universal, newMoon.clock), 60, 1e-6);
    EXPECT_NEAR(MinutesBetween(newMoon.clock, RomeWinterClock(2024, 1, 11, 12, 57, 0)), 0, 1);
    for (const auto& phase : day.nextPhases) EXPECT_GE(phase->dynamical, EncodeDate(2024, 1, 11));
    EXPECT_TRUE(day.twilights);
    EXPECT_TRUE(day.moon);
}

TEST_F(AlmanacTest, TheHoursOfADayFollowFromItsSunriseAndLengths)
{
    const DayRecord day = Day(EncodeDate(2024, 1, 11));
    const DayHours hours = almanac_.PlanetaryHoursOf(EncodeDate(2024, 1, 11));
    ASSERT_TRUE(hours.hours);
    ASSERT_EQ(hours.hours->size(), 24u);
    EXPECT_FALSE(hours.missing);
    // The first hour begins at the sunrise's minute (07:36:13), the thirteenth
    // at the sunset's, the night's end at the next sunrise's.
    EXPECT_NEAR(MinutesBetween(day.sun->rise.instant, hours.hours->front().Start), -13.5 / 60, 0.5 / 60);
    EXPECT_NEAR(MinutesBetween(hours.hours->front().Start, (*hours.hours)[12].Start), 562, 1e-6);
    EXPECT_NEAR(MinutesBetween((*hours.hours)[12].Start, hours.hours->back().End), 877, 1e-6);
}

// Each call reads the zone's rule once, for all its conversions; a change
// of the zone shows at the next call.
TEST_F(AlmanacTest, EachCallReadsTheZoneOnceAndTheNextCallSeesAChange)
{
    struct CountingZone : ZoneRuleSource {
        std::optional<ZoneRule> ReadRule() const override
        {
            ++reads;
            return rule;
        }
        std::optional<ZoneRule> rule;
        mutable int reads = 0;
    } zone;
    zone.rule = ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3");
    Almanac almanac(zone);
    almanac.site = almanac_.site;
    const DayRecord rome = almanac.ComputeDay(EncodeDate(2024, 1, 11));
    EXPECT_EQ(zone.reads, 1);
    const WeekHours romeWeek = almanac.Week(EncodeDate(2024, 1, 11));
    EXPECT_EQ(zone.reads, 2);

    zone.rule = ZoneRuleNamed("GMT0");
    const DayRecord london = almanac.ComputeDay(EncodeDate(2024, 1, 11));
    EXPECT_NEAR(MinutesBetween(london.sun->rise.local, rome.sun->rise.local), 60, 1e-6);
    const WeekHours londonWeek = almanac.Week(EncodeDate(2024, 1, 11));
    EXPECT_NEAR(romeWeek.days[0].hours->front().ClockStartMinutes -
                    londonWeek.days[0].hours->front().ClockStartMinutes,
                60, 1e-9);
}

struct PhaseWordCase {
    int year, month, day;
    PhaseWord word;
};

class PhaseWordTest : public AlmanacTest, public ::testing::WithParamInterface<PhaseWordCase> {};

TEST_P(PhaseWordTest, FollowsTheFourTestsInOrder)
{
    const PhaseWordCase& c = GetParam();
    Day(EncodeDate(2024, 1, 25));  // a day computed before: "Luna piena"
    EXPECT_EQ(Day(EncodeDate(c.year, c.month, c.day)).phaseWord, c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Days, PhaseWordTest,
    ::testing::Values(
        PhaseWordCase{2024, 1, 11, PhaseWord::NewMoon},   // new moon at 11:58 of the day
        PhaseWordCase{2024, 1, 25, PhaseWord::FullMoon},  // full moon at 17:55 of the day
        PhaseWordCase{2024, 1, 15, PhaseWord::Waxing},
        PhaseWordCase{2024, 2, 1, PhaseWord::Waning},
        // new moon at 23:59 the day before on Rome's clock: the least lit of
        // three days, and no phase instant on the day: the Moon draws away
        // from the Sun, whatever a day before showed
        PhaseWordCase{2024, 2, 10, PhaseWord::Waxing},
        PhaseWordCase{2027, 1, 8, PhaseWord::Waxing},
        // full moon at 23:49 the day before: the most lit of three days
        PhaseWordCase{2024, 4, 24, PhaseWord::Waning}));

TEST_F(AlmanacTest, SeasonsAreTheFirstInstantAtOrAfterTheDay)
{
    // The equinox at 03:06 UT of the day.
    DayRecord day = Day(EncodeDate(2024, 3, 20));
    EXPECT_EQ(DateTimeToDate(day.Season(SeasonStart::MarchEquinox)->universal), QDate(2024, 3, 20));
    EXPECT_EQ(DateTimeToDate(day.Season(SeasonStart::JuneSolstice)->universal), QDate(2024, 6, 20));

    day = Day(EncodeDate(2024, 3, 21));  // the day after it
    EXPECT_EQ(day.Season(SeasonStart::MarchEquinox)->dynamical, astro::SeasonStartTime(2025, astro::Spring));

    day = Day(EncodeDate(2024, 12, 25));  // after the December solstice
    for (const auto& season : day.seasons) EXPECT_EQ(DecodeDateTime(season->clock).Year, 2025);
    EXPECT_EQ(DateTimeToDate(day.Season(SeasonStart::DecemberSolstice)->clock), QDate(2025, 12, 21));
}

TEST_F(AlmanacTest, PerihelionIsInEarlyJanuary)
{
    DateTimeFields f = DecodeDateTime(Day(EncodeDate(2024, 1, 1)).perihelion->universal);
    EXPECT_EQ(f.Year, 2024);
    EXPECT_EQ(f.Month, 1);
    EXPECT_LE(f.Day, 5);
    f = DecodeDateTime(Day(EncodeDate(2024, 1, 11)).perihelion->clock);
    EXPECT_EQ(f.Year, 2025);
    EXPECT_EQ(f.Month, 1);
    EXPECT_EQ(f.Day, 4);
}

// At 78° N in June the Sun does not set: its rising and setting and what is
// built from them are recorded missing, and every other value is there.
TEST_F(AlmanacTest, APolarDayRecordsWhatIsMissingAndHasTheRest)
{
    AtSvalbard();
    const DayRecord day = Day(EncodeDate(2024, 6, 21));
    for (const std::optional<MissingReason>& missing :
         {day.sun->rise.missing, day.sun->set.missing, day.sun->day.missing, day.sun->night.missing})
        EXPECT_EQ(missing, MissingReason::AlwaysAbove);
    EXPECT_FALSE(day.sun->transit.missing);
    EXPECT_TRUE(day.moon && day.perihelion && day.apogee && day.phaseWord && day.Season(SeasonStart::MarchEquinox));

    const DayHours hours = almanac_.PlanetaryHoursOf(EncodeDate(2024, 6, 21));
    EXPECT_FALSE(hours.hours);
    EXPECT_EQ(hours.missing, MissingReason::AlwaysAbove);
}

// The week in which the polar day begins: the days before it have their
// hours, the days in it none.
TEST_F(AlmanacTest, AWeekIntoThePolarDayHasTheHoursOfTheDaysThatHaveThem)
{
    AtSvalbard();
    Almanac probe(zone_);
    probe.site = almanac_.site;
    TDateTime monday = EncodeDate(2024, 4, 1);
    int first = 0;  // the first column without hours
    for (; first == 0; monday += 7) {
        ASSERT_LT(monday, EncodeDate(2024, 6, 1));
        for (int c = 1; c <= 7 && first == 0; ++c)
            if (probe.PlanetaryHoursOf(monday + (c - 1)).missing) first = c;
    }
    monday -= 7;
    ASSERT_GT(first, 1);

    const WeekHours week = almanac_.Week(monday + 6);
    EXPECT_EQ(week.monday, monday);
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(week.days[static_cast<std::size_t>(c - 1)].hours.has_value(), c < first) << c;
}

TEST_F(AlmanacTest, ASundayBelongsToTheWeekFromTheMondayBefore)
{
    const WeekHours week = almanac_.Week(EncodeDate(2024, 1, 14));
    EXPECT_EQ(week.monday, EncodeDate(2024, 1, 8));
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(week.days[i].date, QDate(2024, 1, 8).addDays(static_cast<qint64>(i)));
}

TEST_F(AlmanacTest, PlanetsFollowTheirCycleAcrossTheWeek)
{
    const WeekHours week = almanac_.Week(EncodeDate(2024, 1, 10));
    // Each day begins with its ruler, which the cycle of seven reaches after 24 hours.
    for (std::size_t d = 0; d < 7; ++d) {
        const DayHourList& hours = *week.days[d].hours;
        EXPECT_EQ(hours.front().Planet, DayRulers[d]) << d;
        for (std::size_t h = 1; h < hours.size(); ++h)
            EXPECT_EQ(hours[h].Planet, (hours[h - 1].Planet + 1) % PlanetNames.size()) << d << ' ' << h;
        if (d < 6) {
            EXPECT_EQ((hours.back().Planet + 1) % PlanetNames.size(), DayRulers[d + 1]);
        }
    }
}

// The week's grids as the window and the text report show them.
TEST_F(AlmanacTest, TheWeeksGridsNameTheDaysAndTheHours)
{
    const TDateTime sunday = EncodeDate(2024, 1, 14);
    const WeekHours week = almanac_.Week(sunday);
    const TextGrid hours = WeekHoursGrid(week, sunday);
    EXPECT_EQ(hours.Cell(0, 0), QString());
    EXPECT_EQ(hours.Cell(1, 0), QStringLiteral("Lunedi 8"));
    EXPECT_EQ(hours.Cell(7, 0), QStringLiteral("DOMENICA 14"));
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(hours.Cell(0, r), QString::number(r));
    EXPECT_EQ(hours.Cell(1, 1), QStringLiteral("07:36 Luna"));
    EXPECT_EQ(hours.Cell(1, 2), QStringLiteral("08:23 Saturno"));

    const TDateTime wednesday = EncodeDate(2024, 7, 31);
    const TextGrid acrossMonths = WeekHoursGrid(almanac_.Week(wednesday), wednesday);
    const QStringList headers = {QStringLiteral("Lunedi 29"), QStringLiteral("Martedi 30"),
                                 QStringLiteral("MERCOLEDI 31"), QStringLiteral("Giovedi 1"),
                                 QStringLiteral("Venerdi 2"), QStringLiteral("Sabato 3"),
                                 QStringLiteral("Domenica 4")};
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(acrossMonths.Cell(c, 0), headers[c - 1]);

    const TextGrid properties = PropertiesGrid(week.monday, sunday);
    EXPECT_EQ(properties.Cell(1, 0), QStringLiteral("Lunedi"));
    EXPECT_EQ(properties.Cell(7, 0), QStringLiteral("DOMENICA"));
    EXPECT_EQ(properties.Cell(0, 1), QStringLiteral("Pianeta"));
    EXPECT_EQ(properties.Cell(0, 2), QStringLiteral("Metallo"));
    EXPECT_EQ(properties.Cell(0, 3), QStringLiteral("Colore"));
    const char* expected[7][3] = {{"Luna", "Argento", "Bianco"},  {"Marte", "Ferro", "Rosso"},
                                  {"Mercurio", "Mercurio", "Porpora"}, {"Giove", "Stagno", "Blu"},
                                  {"Venere", "Rame", "Verde"},    {"Saturno", "Piombo", "Nero"},
                                  {"Sole", "Oro", "Giallo"}};
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(properties.Cell(c, r), QString::fromLatin1(expected[c - 1][r - 1]));
}

}  // namespace
}  // namespace veltrano

#include <gtest/gtest.h>

#include "app/engine/almanac.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/planetary_tables.h"
#include "astro/calendar.h"
#include "astro/errors.h"
#include "astro/moon_phases.h"
#include "astro/rise_set.h"
#include "astro/seasons.h"
#include "italian_almanac_test.h"

namespace veltrano {
namespace {

using astro::EncodeDate;

// The almanac of the window's design site (41°48' N, 12°36' E) in Italian,
// on the Italian zone rule, writing into a view that shows "old" everywhere.
class AlmanacTest : public ItalianAlmanacTest {
protected:
    AlmanacTest() : ItalianAlmanacTest(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00"))
    {
        ShowOldEverywhere();
    }
    void AtSvalbard() { almanac_.site = SiteFromTexts(QStringLiteral("+78:00:00"), QStringLiteral("+15:00:00")); }
    void ExpectSharedValuesMarked() const
    {
        EXPECT_EQ(almanac_.FirstHourStart.Hour, 99);
        EXPECT_EQ(almanac_.DayHourMinutes, -1);
        EXPECT_EQ(almanac_.NightHourMinutes, -1);
    }
};

TEST_F(AlmanacTest, FullModeWritesEveryValueInTheOrderOfItsSteps)
{
    view_.labels.clear();
    almanac_.UpdateAlmanac(true, EncodeDate(2024, 1, 11));
    const std::vector<std::string> order = {
        "Luna", "LabelPercentualeLuna", "EtaLunare", "lunanuova", "primoquarto", "lunapiena",
        "ultimoquarto", "fase", "albas", "tramontos", "culmines", "DurataGiorno", "duratanotte",
        "LabelOraMagica", "labeloramagicanotte", "twilights", "primavera", "primavera1", "estate", "estate1",
        "autunno", "autunno1", "inverno", "inverno1", "perielio", "apogeo", "Albal", "Culminel",
        "tramontol"};
    EXPECT_EQ(view_.writes, order);
    EXPECT_EQ(view_.moonDate, EncodeDate(2024, 1, 11));
    EXPECT_EQ(view_.Label(AlmanacLabel::LabelPercentualeLuna), QStringLiteral("0,5%"));
    EXPECT_EQ(view_.Label(AlmanacLabel::EtaLunare), QStringLiteral("29,0 giorni"));
    EXPECT_EQ(view_.Label(AlmanacLabel::lunanuova), QStringLiteral("11/01/24  12:57"));
    EXPECT_EQ(view_.Label(AlmanacLabel::albas), QStringLiteral("07:36:13"));
    EXPECT_EQ(view_.Label(AlmanacLabel::tramontos), QStringLiteral("16:58:38"));
    EXPECT_EQ(view_.Label(AlmanacLabel::culmines), QStringLiteral("12:17:18"));
    EXPECT_EQ(view_.Label(AlmanacLabel::DurataGiorno), QStringLiteral("9h 22m"));
    EXPECT_EQ(view_.Label(AlmanacLabel::duratanotte), QStringLiteral("14h 37m"));
    EXPECT_EQ(view_.Label(AlmanacLabel::LabelOraMagica), QStringLiteral("46,8 m"));
    EXPECT_EQ(view_.Label(AlmanacLabel::labeloramagicanotte), QStringLiteral("73,1 m"));
    EXPECT_EQ(almanac_.FirstHourStart.Hour, 7);
    EXPECT_EQ(almanac_.FirstHourStart.Minute, 36);
    EXPECT_EQ(almanac_.DayHourMinutes, 562.0 / 12);
    EXPECT_EQ(almanac_.NightHourMinutes, 877.0 / 12);
    // Every value label that shows an instant has it told beside its text.
    EXPECT_EQ(view_.instants.size(), 20u);
}

TEST_F(AlmanacTest, HoursOnlyModeSetsTheSharedValuesAndTouchesNoLabel)
{
    almanac_.UpdateAlmanac(true, EncodeDate(2024, 1, 11));
    const HourMinute first = almanac_.FirstHourStart;
    const double day = almanac_.DayHourMinutes;
    const double night = almanac_.NightHourMinutes;
    RecordingView other;
    Almanac hoursOnly(other, formats_, zone_);
    hoursOnly.site = almanac_.site;
    hoursOnly.UpdateAlmanac(false, EncodeDate(2024, 1, 11));
    EXPECT_TRUE(other.writes.empty());
    EXPECT_FALSE(other.moonDate);
    EXPECT_EQ(hoursOnly.FirstHourStart.Hour, first.Hour);
    EXPECT_EQ(hoursOnly.FirstHourStart.Minute, first.Minute);
    EXPECT_EQ(hoursOnly.DayHourMinutes, day);
    EXPECT_EQ(hoursOnly.NightHourMinutes, night);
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
    RecordingView view;
    Almanac almanac(view, formats_, zone);
    almanac.site = almanac_.site;
    almanac.UpdateAlmanac(true, EncodeDate(2024, 1, 11));
    EXPECT_EQ(zone.reads, 1);
    EXPECT_EQ(view.Label(AlmanacLabel::albas), QStringLiteral("07:36:13"));
    almanac.FillPlanetaryHours(EncodeDate(2024, 1, 11));
    EXPECT_EQ(zone.reads, 2);
    EXPECT_EQ(view.Cell(AlmanacGrid::Pianeti, 1, 1), QStringLiteral("07:36 Luna"));

    zone.rule = ZoneRuleNamed("GMT0");
    almanac.UpdateAlmanac(true, EncodeDate(2024, 1, 11));
    EXPECT_EQ(view.Label(AlmanacLabel::albas), QStringLiteral("06:36:13"));
    almanac.FillPlanetaryHours(EncodeDate(2024, 1, 11));
    EXPECT_EQ(view.Cell(AlmanacGrid::Pianeti, 1, 1), QStringLiteral("06:36 Luna"));
}

struct PhaseWordCase {
    int year, month, day;
    const char* word;  // "": the day has no word
};

class PhaseWord : public AlmanacTest, public ::testing::WithParamInterface<PhaseWordCase> {};

TEST_P(PhaseWord, FollowsTheFourTestsInOrder)
{
    const PhaseWordCase& c = GetParam();
    almanac_.UpdateAlmanac(true, EncodeDate(2024, 1, 25));  // a day shown before: "Luna piena"
    almanac_.UpdateAlmanac(true, EncodeDate(c.year, c.month, c.day));
    EXPECT_EQ(view_.Label(AlmanacLabel::fase), QString::fromUtf8(c.word));
}

INSTANTIATE_TEST_SUITE_P(
    Days, PhaseWord,
    ::testing::Values(
        PhaseWordCase{2024, 1, 11, "Luna nuova"},  // new moon at 11:58 of the day
        PhaseWordCase{2024, 1, 25, "Luna piena"},  // full moon at 17:55 of the day
        PhaseWordCase{2024, 1, 15, "Crescente"},
        PhaseWordCase{2024, 2, 1, "Calante"},
        // new moon at 23:59 the day before on Rome's clock: the least lit of
        // three days, and no phase instant on the day: the Moon draws away
        // from the Sun, whatever a day before showed
        PhaseWordCase{2024, 2, 10, "Crescente"},
        PhaseWordCase{2027, 1, 8, "Crescente"},
        // full moon at 23:49 the day before: the most lit of three days
        PhaseWordCase{2024, 4, 24, "Calante"}));

TEST_F(AlmanacTest, SeasonsShowTheFirstInstantAtOrAfterTheDay)
{
    // Each on Rome's clock: the equinox at 03:06 UT of the day.
    almanac_.UpdateAlmanac(true, EncodeDate(2024, 3, 20));
    EXPECT_EQ(view_.Label(AlmanacLabel::primavera), QStringLiteral("20 marzo 2024  04:06"));
    EXPECT_EQ(view_.Label(AlmanacLabel::primavera1), view_.Label(AlmanacLabel::primavera));
    EXPECT_EQ(view_.Label(AlmanacLabel::estate), QStringLiteral("20 giugno 2024  22:50"));

    almanac_.UpdateAlmanac(true, EncodeDate(2024, 3, 21));  // the day after it
    EXPECT_EQ(view_.Label(AlmanacLabel::primavera), QStringLiteral("20 marzo 2025  10:01"));
    EXPECT_EQ(view_.instants.at(AlmanacLabel::primavera), astro::SeasonStartTime(2025, astro::Spring));

    almanac_.UpdateAlmanac(true, EncodeDate(2024, 12, 25));  // after the December solstice
    EXPECT_EQ(view_.Label(AlmanacLabel::inverno), QStringLiteral("21 dicembre 2025  16:03"));
    EXPECT_EQ(view_.Label(AlmanacLabel::inverno1), view_.Label(AlmanacLabel::inverno));
    for (const AlmanacLabel label : {AlmanacLabel::primavera, AlmanacLabel::estate, AlmanacLabel::autunno})
        EXPECT_TRUE(view_.Label(label).contains(QStringLiteral("2025"))) << ControlName(label);
}

TEST_F(AlmanacTest, PerihelionIsInEarlyJanuary)
{
    almanac_.UpdateAlmanac(true, EncodeDate(2024, 1, 1));
    DateTimeFields f = DecodeDateTime(view_.instants.at(AlmanacLabel::perielio));
    EXPECT_EQ(f.Year, 2024);
    EXPECT_EQ(f.Month, 1);
    EXPECT_LE(f.Day, 5);
    almanac_.UpdateAlmanac(true, EncodeDate(2024, 1, 11));
    f = DecodeDateTime(view_.instants.at(AlmanacLabel::perielio));
    EXPECT_EQ(f.Year, 2025);
    EXPECT_EQ(view_.Label(AlmanacLabel::perielio), QStringLiteral("04/01/25  14:27"));
}

// At 78° N in June the Sun does not set: its rising and setting and what is
// built from them are told missing, and every other value is shown.
TEST_F(AlmanacTest, APolarDayTellsWhatIsMissingAndShowsTheRest)
{
    AtSvalbard();
    MarkSharedValues();
    almanac_.UpdateAlmanac(true, EncodeDate(2024, 6, 21));
    EXPECT_EQ(view_.writes.back().substr(view_.writes.back().size() - 9), "tramontol");  // the last step ran
    for (const AlmanacLabel label : {AlmanacLabel::albas, AlmanacLabel::tramontos, AlmanacLabel::DurataGiorno,
                                     AlmanacLabel::duratanotte, AlmanacLabel::LabelOraMagica,
                                     AlmanacLabel::labeloramagicanotte}) {
        EXPECT_EQ(view_.missing.at(label), MissingReason::AlwaysAbove) << ControlName(label);
        EXPECT_EQ(view_.Label(label), Old) << ControlName(label);
    }
    for (const AlmanacLabel label : {AlmanacLabel::culmines, AlmanacLabel::primavera, AlmanacLabel::perielio,
                                     AlmanacLabel::apogeo, AlmanacLabel::fase})
        EXPECT_NE(view_.Label(label), Old) << ControlName(label);
    ExpectSharedValuesMarked();
    EXPECT_FALSE(almanac_.sharedValuesKnown);
    EXPECT_EQ(almanac_.hoursMissing, MissingReason::AlwaysAbove);

    almanac_.UpdateAlmanac(false, EncodeDate(2024, 6, 21));
    ExpectSharedValuesMarked();
}

// The week in which the polar day begins: the days before it have their
// hours, the days in it an empty column.
TEST_F(AlmanacTest, AWeekIntoThePolarDayFillsTheDaysThatHaveHours)
{
    AtSvalbard();
    RecordingView scratch;
    Almanac probe(scratch, formats_, zone_);
    probe.site = almanac_.site;
    astro::TDateTime monday = EncodeDate(2024, 4, 1);
    int first = 0;  // the first column without hours
    for (; first == 0; monday += 7) {
        ASSERT_LT(monday, EncodeDate(2024, 6, 1));
        for (int c = 1; c <= 7 && first == 0; ++c)
            if (probe.PlanetaryHoursOf(monday + (c - 1)).missing) first = c;
    }
    monday -= 7;
    ASSERT_GT(first, 1);

    almanac_.FillPlanetaryHours(monday + 6);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_FALSE(view_.Cell(AlmanacGrid::Pianeti, c, 0).isEmpty());
        EXPECT_FALSE(view_.Cell(AlmanacGrid::Proprieta, c, 0).isEmpty());
        EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, c, 1).isEmpty(), c >= first) << c;
    }
    EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 0, 24), QStringLiteral("24"));
}

TEST_F(AlmanacTest, ASundayShowsTheWeekFromTheMondayBefore)
{
    almanac_.FillPlanetaryHours(EncodeDate(2024, 1, 14));
    EXPECT_EQ(view_.widths.at({AlmanacGrid::Pianeti, 0}), 20);
    EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 0, 0), QString());
    EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 1, 0), QStringLiteral("Lunedi 8"));
    EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 7, 0), QStringLiteral("DOMENICA 14"));
    EXPECT_EQ(view_.Cell(AlmanacGrid::Proprieta, 1, 0), QStringLiteral("Lunedi"));
    EXPECT_EQ(view_.Cell(AlmanacGrid::Proprieta, 7, 0), QStringLiteral("DOMENICA"));
    for (int r = 1; r <= 24; ++r)
        EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 0, r), QString::number(r));
    EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 1, 1), QStringLiteral("07:36 Luna"));
    EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 1, 2), QStringLiteral("08:23 Saturno"));

    // The shared values are left for the Monday after the week.
    RecordingView other;
    Almanac monday(other, formats_, zone_);
    monday.site = almanac_.site;
    monday.UpdateAlmanac(false, EncodeDate(2024, 1, 15));
    EXPECT_EQ(almanac_.DayHourMinutes, monday.DayHourMinutes);
    EXPECT_EQ(almanac_.NightHourMinutes, monday.NightHourMinutes);
    EXPECT_EQ(almanac_.FirstHourStart.Minute, monday.FirstHourStart.Minute);
}

TEST_F(AlmanacTest, PlanetsFollowTheirCycleAcrossTheWeek)
{
    almanac_.FillPlanetaryHours(EncodeDate(2024, 1, 10));
    const QStringList monday = {QStringLiteral("Luna"), QStringLiteral("Saturno"), QStringLiteral("Giove"),
                                QStringLiteral("Marte"), QStringLiteral("Sole"), QStringLiteral("Venere"),
                                QStringLiteral("Mercurio"), QStringLiteral("Luna")};
    for (int r = 1; r <= 8; ++r)
        EXPECT_TRUE(view_.Cell(AlmanacGrid::Pianeti, 1, r).endsWith(u' ' + monday[r - 1])) << r;
    EXPECT_TRUE(view_.Cell(AlmanacGrid::Pianeti, 1, 24).endsWith(QStringLiteral(" Giove")));
    EXPECT_TRUE(view_.Cell(AlmanacGrid::Pianeti, 2, 1).endsWith(QStringLiteral(" Marte")));
    EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, 3, 0), QStringLiteral("MERCOLEDI 10"));
    // Each day begins with its ruler, which the cycle reaches after 24 hours.
    for (int c = 1; c <= 7; ++c) {
        const QString ruler = QString::fromLatin1(PlanetNames[DayRulers[static_cast<std::size_t>(c - 1)]]);
        EXPECT_TRUE(view_.Cell(AlmanacGrid::Pianeti, c, 1).endsWith(u' ' + ruler)) << c;
    }
}

TEST_F(AlmanacTest, AWeekAcrossTwoMonthsShowsBothMonthsDays)
{
    almanac_.FillPlanetaryHours(EncodeDate(2024, 7, 31));
    const QStringList headers = {QStringLiteral("Lunedi 29"), QStringLiteral("Martedi 30"),
                                 QStringLiteral("MERCOLEDI 31"), QStringLiteral("Giovedi 1"),
                                 QStringLiteral("Venerdi 2"), QStringLiteral("Sabato 3"),
                                 QStringLiteral("Domenica 4")};
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(view_.Cell(AlmanacGrid::Pianeti, c, 0), headers[c - 1]);
}

TEST_F(AlmanacTest, PropertiesGiveEachWeekdaysPlanetMetalAndColour)
{
    almanac_.FillProperties();
    EXPECT_EQ(view_.Cell(AlmanacGrid::Proprieta, 0, 1), QStringLiteral("Pianeta"));
    EXPECT_EQ(view_.Cell(AlmanacGrid::Proprieta, 0, 2), QStringLiteral("Metallo"));
    EXPECT_EQ(view_.Cell(AlmanacGrid::Proprieta, 0, 3), QStringLiteral("Colore"));
    const char* expected[7][3] = {{"Luna", "Argento", "Bianco"},  {"Marte", "Ferro", "Rosso"},
                                  {"Mercurio", "Mercurio", "Porpora"}, {"Giove", "Stagno", "Blu"},
                                  {"Venere", "Rame", "Verde"},    {"Saturno", "Piombo", "Nero"},
                                  {"Sole", "Oro", "Giallo"}};
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(view_.Cell(AlmanacGrid::Proprieta, c, r), QString::fromLatin1(expected[c - 1][r - 1]));
}

}  // namespace
}  // namespace veltrano

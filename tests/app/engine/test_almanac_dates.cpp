// The almanac over the whole range of days it offers, and before 1900.

#include <gtest/gtest.h>

#include <QDateTime>

#include "app/engine/almanac/almanac.h"
#include "app/engine/almanac/almanac_range.h"
#include "app/engine/text/error_text.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/date_time_fields.h"
#include "astro/errors.h"
#include "astro/moon_phases.h"
#include "italian_almanac_test.h"

namespace veltrano {
namespace {

class AlmanacDates : public ItalianAlmanacTest {
protected:
    AlmanacDates() : ItalianAlmanacTest(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00")) {}

    // What the window computes for a selected day.
    DayRecord Refresh(const QDate& date)
    {
        const astro::TDateTime day = DateToDateTime(date);
        DayRecord record = Day(day);
        almanac_.Week(day);
        return record;
    }
};

TEST_F(AlmanacDates, EveryDayNearBothEndsOfTheRangeComputes)
{
    DayRecord last;
    for (int back = 39; back >= 0; --back) {
        const QDate date = LastAlmanacDate().addDays(-back);
        EXPECT_NO_THROW(last = Refresh(date)) << date.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(last.stop) << date.toString(Qt::ISODate).toStdString();
    }
    // The last equinox, on the clock through the Delta T of that far year:
    // some two and a half days.
    const DynamicalInstant& equinox = *last.Season(SeasonStart::MarchEquinox);
    EXPECT_NEAR(equinox.DeltaTSeconds() / 86400, 2.5, 0.1);
    EXPECT_EQ(Text(last, DayValue::MarchEquinox), QStringLiteral("17 marzo 9999  15:30"));
    for (int ahead = 0; ahead < 40; ++ahead) {
        const QDate date = FirstAlmanacDate().addDays(ahead);
        DayRecord first;
        EXPECT_NO_THROW(first = Refresh(date)) << date.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(first.stop) << date.toString(Qt::ISODate).toStdString();
    }
}

// The day after the last stops where the astronomy cannot go on, and says so;
// what the steps before it reached is kept.
TEST_F(AlmanacDates, TheDayAfterTheLastCannotBeComputed)
{
    const DayRecord day = Day(DateToDateTime(LastAlmanacDate().addDays(1)));
    ASSERT_TRUE(day.stop);
    EXPECT_EQ(day.stop->reason, StopReason::Failed);
    EXPECT_FALSE(day.stop->message.empty());
    EXPECT_FALSE(day.moon);
}

// A date the clocks jumped over stops before the first step, and the text
// layer says why in the zone's words.
TEST_F(AlmanacDates, ADateTheClocksJumpedOverStopsAndSaysWhy)
{
    const FixedZoneRuleSource apia(ZoneRuleNamed("Pacific/Apia"));
    Almanac almanac(apia);
    almanac.site = SiteFromTexts(QStringLiteral("-13:50:00"), QStringLiteral("-171:45:00"));
    const DayRecord day = almanac.ComputeDay(DateToDateTime(QDate(2011, 12, 30)));
    ASSERT_TRUE(day.stop);
    EXPECT_EQ(day.stop->reason, StopReason::NoLocalDate);
    EXPECT_EQ(day.stop->step, DayStep::LunarData);
    EXPECT_FALSE(day.litFraction);
    EXPECT_EQ(StopText(day, *day.stop, formats_),
              QStringLiteral("Il giorno 30 dicembre 2011 non esiste nell'ora di Pacific/Apia: gli orologi sono "
                             "passati dal giorno prima al giorno dopo."));
    EXPECT_FALSE(almanac.ComputeDay(DateToDateTime(QDate(2011, 12, 31))).stop);
}

// Before 1900 as after: the Sun rises in the morning and sets in the evening.
TEST_F(AlmanacDates, ADayBefore1900ShowsItsOwnTimes)
{
    const FixedZoneRuleSource utc(ZoneRuleNamed("UTC0"));
    Almanac almanac(utc);
    almanac.site = almanac_.site;
    const DayRecord day = almanac.ComputeDay(DateToDateTime(QDate(1899, 6, 21)));
    EXPECT_EQ(DecodeDateTime(day.sun->rise.local).Hour, 3);
    EXPECT_EQ(DecodeDateTime(day.sun->set.local).Hour, 18);
    EXPECT_EQ(day.sun->day.minutes, 15 * 60 + 13);
    EXPECT_EQ(DateTimeToDate(day.sun->rise.instant), QDate(1899, 6, 21));
}

// New moons one lunation apart, read from their shown fields, across the epoch.
TEST_F(AlmanacDates, NewMoonsAcrossTheEpochAreALunationApart)
{
    const auto shown = [](astro::TDateTime t) {
        const DateTimeFields f = DecodeDateTime(t);
        return QDateTime(QDate(f.Year, f.Month, f.Day), QTime(f.Hour, f.Minute, f.Second, f.Millisecond), Qt::UTC);
    };
    astro::TDateTime t = DateToDateTime(QDate(1899, 10, 1));
    QDateTime previous = shown(astro::LunarPhaseAfter(astro::NewMoon, t));
    for (int lunation = 0; lunation < 6; ++lunation) {
        t = astro::LunarPhaseAfter(astro::NewMoon, t) + 1;
        const QDateTime next = shown(astro::LunarPhaseAfter(astro::NewMoon, t));
        const double days = previous.msecsTo(next) / 86400000.0;
        EXPECT_GT(days, 29.2) << next.toString(Qt::ISODate).toStdString();
        EXPECT_LT(days, 29.9) << next.toString(Qt::ISODate).toStdString();
        previous = next;
    }
    EXPECT_GT(previous.date(), QDate(1900, 1, 1));
}

}  // namespace
}  // namespace veltrano

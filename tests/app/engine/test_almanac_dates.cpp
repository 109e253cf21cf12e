// The almanac over the whole range of days it offers, and before 1900.

#include <gtest/gtest.h>

#include <QDateTime>

#include "app/engine/almanac.h"
#include "app/engine/almanac_range.h"
#include "app/engine/date_time_fields.h"
#include "astro/errors.h"
#include "astro/moon_phases.h"
#include "italian_almanac_test.h"

namespace veltrano {
namespace {

class AlmanacDates : public ItalianAlmanacTest {
protected:
    AlmanacDates() : ItalianAlmanacTest(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00")) {}

    // What the window computes for a selected day.
    void Refresh(const QDate& date)
    {
        const astro::TDateTime day = DateToDateTime(date);
        almanac_.UpdateAlmanac(true, day);
        almanac_.FillPlanetaryHours(day);
    }
};

TEST_F(AlmanacDates, EveryDayNearBothEndsOfTheRangeComputes)
{
    for (int back = 0; back < 40; ++back) {
        const QDate date = LastAlmanacDate().addDays(-back);
        EXPECT_NO_THROW(Refresh(date)) << date.toString(Qt::ISODate).toStdString();
    }
    // The last equinox, on the clock through the Delta T of that far year:
    // some two and a half days.
    EXPECT_EQ(view_.Label(AlmanacLabel::primavera), QStringLiteral("17 marzo 9999  15:30"));
    for (int ahead = 0; ahead < 40; ++ahead) {
        const QDate date = FirstAlmanacDate().addDays(ahead);
        EXPECT_NO_THROW(Refresh(date)) << date.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(AlmanacDates, TheDayAfterTheLastCannotBeComputed)
{
    EXPECT_THROW(Refresh(LastAlmanacDate().addDays(1)), astro::Exception);
}

// Before 1900 as after: the Sun rises in the morning and sets in the evening.
TEST_F(AlmanacDates, ADayBefore1900ShowsItsOwnTimes)
{
    const FixedZoneRuleSource utc(ZoneRuleNamed("UTC0"));
    Almanac almanac(view_, formats_, utc);
    almanac.site = almanac_.site;
    almanac.UpdateAlmanac(true, DateToDateTime(QDate(1899, 6, 21)));
    EXPECT_EQ(view_.Label(AlmanacLabel::albas).left(3), QStringLiteral("03:"));
    EXPECT_EQ(view_.Label(AlmanacLabel::tramontos).left(3), QStringLiteral("18:"));
    EXPECT_EQ(view_.Label(AlmanacLabel::DurataGiorno), QStringLiteral("15h 13m"));
    EXPECT_EQ(DateTimeToDate(view_.instants[AlmanacLabel::albas]), QDate(1899, 6, 21));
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

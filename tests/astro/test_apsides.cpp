#include <gtest/gtest.h>

#include <cmath>

#include "astro/apsides_detail.h"
#include "astro/astro.h"

using namespace astro;

namespace {

constexpr TDateTime kMinute = 1.0 / 1440;

// The instant of the Moon's least (or greatest) distance within a day either
// side of t, by golden-section search on the distance of the lunar theory.
TDateTime DistanceExtremum(TDateTime t, bool greatest)
{
    auto cost = [greatest](TDateTime x) {
        const Extended d = LunarDistanceKm(x);
        return greatest ? -d : d;
    };
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = t - 1.5, b = t + 1.5;
    double c = b - g * (b - a), d = a + g * (b - a);
    while (b - a > kMinute / 10) {
        if (cost(c) < cost(d))
            b = d;
        else
            a = c;
        c = b - g * (b - a);
        d = a + g * (b - a);
    }
    return (a + b) / 2;
}

// The first event at or after the date by brute force: every probe date,
// one day apart, from a month (or a year) before to two after.
template <typename Instant>
TDateTime FirstByBruteForce(TDateTime date, double span, Instant instant)
{
    TDateTime best = INFINITY;
    for (double probe = date - span; probe < date + 2 * span; probe += 1) {
        const TDateTime t = instant(probe);
        if (t >= date && t < best) best = t;
    }
    return best;
}

}  // namespace

// Meeus, example 50.a: the apogee of 1988 October.
TEST(Apsides, ApogeeOf1988October)
{
    const detail::ApsisArguments arguments = detail::LunarApsisArguments(-148.5L);
    EXPECT_NEAR(arguments.JDE, 2447442.8191L, 0.00005L);
    const Extended S = detail::LunarApsisCorrection(true, arguments);
    EXPECT_NEAR(S, -0.4648L, 0.00005L);
    EXPECT_NEAR(arguments.JDE + S, 2447442.3543L, 0.00005L);
    // A date of that month chooses k = -148.5.
    EXPECT_NEAR(DateTimeToJD(LunarApsisInstant(true, EncodeDate(1988, 10, 7))), 2447442.3543L,
                0.00005L);
}

TEST(Apsides, MonthNumbers)
{
    // k = 0 is the perigee of 1999 December 22, JDE 2451534.6698.
    EXPECT_EQ(detail::LunarApsisArguments(0).JDE, 2451534.6698L);
    // A perigee has a whole k and an apogee half a month more.
    const TDateTime date = EncodeDate(2010, 5, 1);
    const TDateTime perigee = LunarApsisInstant(false, date);
    const TDateTime apogee = LunarApsisInstant(true, date);
    EXPECT_NEAR(apogee - perigee, 27.55454988 / 2, 3);
}

// Both kinds agree with the lunar theory's own extremes of distance within an
// hour and a half (the apsis series are good to about half an hour, and the
// extremes of a flat curve are found less sharply).
TEST(Apsides, InstantsMatchTheExtremesOfTheLunarDistance)
{
    for (TDateTime date = 36000; date < 48000; date += 611.7) {
        const TDateTime perigee = LunarApsisInstant(false, date);
        const TDateTime apogee = LunarApsisInstant(true, date);
        EXPECT_NEAR(DistanceExtremum(perigee, false), perigee, 90 * kMinute) << date;
        EXPECT_NEAR(DistanceExtremum(apogee, true), apogee, 90 * kMinute) << date;
        EXPECT_LT(LunarDistanceKm(perigee), 370500);
        EXPECT_GT(LunarDistanceKm(apogee), 404000);
    }
}

TEST(Apsides, ApogeeAfterIsTheFirstAtOrAfterTheDate)
{
    auto apogee = [](TDateTime probe) { return LunarApsisInstant(true, probe); };
    for (TDateTime date = 40000; date < 41000; date += 7.3) {
        const TDateTime found = LunarApogeeAfter(date);
        EXPECT_EQ(found, FirstByBruteForce(date, 30, apogee)) << date;
    }
}

TEST(Apsides, PerihelionAfterIsTheFirstAtOrAfterTheDate)
{
    auto perihelion = [](TDateTime probe) { return EarthPerihelionInstant(false, probe); };
    for (TDateTime date = 30000; date < 50000; date += 97.1) {
        const TDateTime found = EarthPerihelionAfter(date);
        EXPECT_EQ(found, FirstByBruteForce(date, 366, perihelion)) << date;
    }
}

TEST(Apsides, ADateAtAnEventReturnsThatEvent)
{
    for (TDateTime date = 35000; date < 50000; date += 1234.5) {
        const TDateTime apogee = LunarApsisInstant(true, date);
        EXPECT_EQ(LunarApogeeAfter(apogee), apogee);
        const TDateTime perihelion = EarthPerihelionInstant(false, date);
        EXPECT_EQ(EarthPerihelionAfter(perihelion), perihelion);
    }
}

TEST(Apsides, EarthPerihelionAndAphelion)
{
    // k = 0: 2000 January 4, JDE 2451547.507; the aphelion is half a year on.
    EXPECT_NEAR(DateTimeToJD(EarthPerihelionInstant(false, EncodeDate(2000, 3, 1))), 2451547.507L,
                1e-8L);
    EXPECT_NEAR(DateTimeToJD(EarthPerihelionInstant(true, EncodeDate(2000, 3, 1))),
                2451547.507L + 365.2596358L / 2, 1e-6L);
    // k = -10: 1990 January 4 at 9h51m.
    EXPECT_NEAR(DateTimeToJD(EarthPerihelionInstant(false, EncodeDate(1990, 6, 1))),
                2447894.9106436L, 1e-6L);
    // Perihelia fall in early January in our times.
    for (int year = 1950; year <= 2100; year += 10) {
        const TDateTime t = EarthPerihelionAfter(EncodeDate(year, 1, 1));
        EXPECT_GE(t, EncodeDate(year, 1, 1)) << year;
        EXPECT_LT(t, EncodeDate(year, 1, 7)) << year;
    }
}

TEST(Apsides, SearchesOverTheWholeCalendar)
{
    for (int year : {1, 9999}) {
        const TDateTime date = EncodeDate(year, 7, 1);
        const TDateTime apogee = LunarApogeeAfter(date);
        EXPECT_GE(apogee, date);
        EXPECT_LT(apogee, date + 29);
        const TDateTime perihelion = EarthPerihelionAfter(date);
        EXPECT_GE(perihelion, date);
        EXPECT_LT(perihelion, date + 366);
    }
}

// Dates that the arithmetic cannot carry end the searches with an error,
// never with a loop that does not end or with a NaN or infinity.
TEST(Apsides, UnusableDatesRaise)
{
    const TDateTime dates[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 1e25, 1e19, 5e18, -5e18};
    for (TDateTime date : dates) {
        EXPECT_THROW(LunarApogeeAfter(date), Exception) << date;
        EXPECT_THROW(EarthPerihelionAfter(date), Exception) << date;
    }
}

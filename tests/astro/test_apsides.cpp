#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "astro/apsides_detail.h"
#include "astro/astro.h"
#include "astro/earth_distance.h"
#include "astro/earth_distance_near.h"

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

// The first event at or after the date by brute force: probe dates a step
// apart, from a month (or a year) before to two after.
template <typename Instant>
TDateTime FirstByBruteForce(TDateTime date, double span, double step, Instant instant)
{
    TDateTime best = INFINITY;
    for (double probe = date - span; probe < date + 2 * span; probe += step) {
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
        EXPECT_EQ(found, FirstByBruteForce(date, 30, 1, apogee)) << date;
    }
}

// The year chosen from a probe changes once in 365.25 days: probes thirty days
// apart meet every year.
TEST(Apsides, PerihelionAfterIsTheFirstAtOrAfterTheDate)
{
    auto perihelion = [](TDateTime probe) { return EarthPerihelionInstant(false, probe); };
    for (TDateTime date = 30000; date < 50000; date += 97.1) {
        const TDateTime found = EarthPerihelionAfter(date);
        EXPECT_EQ(found, FirstByBruteForce(date, 366, 30, perihelion)) << date;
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

TEST(Apsides, EarthMeanPerihelion)
{
    // k = 0: 2000 January 4, JDE 2451547.507; k = -10: 1990 January 4 at 9h51m.
    EXPECT_EQ(detail::EarthMeanApsis(0), 2451547.507L);
    EXPECT_NEAR(detail::EarthMeanApsis(-10), 2447894.9106436L, 1e-6L);
    EXPECT_NEAR(detail::EarthMeanApsis(0.5L) - detail::EarthMeanApsis(0), 365.2596358L / 2, 1e-6L);
}

// The perihelia of 2020 to 2030 and two aphelia, in dynamical time, from
// python3-erfa 2.0 (Debian): the least (greatest) heliocentric distance of the
// Earth given by epv00, located by bisection on the sign of the distance's
// change over a minute either side. The distance moves by only some 600 m in
// the hour either side of the extremum, so the abridged solar theory misses it
// by up to 43 minutes; the full radius series must not.
namespace {

struct EphemerisApsis {
    int Year, Month, Day, Hour, Minute, Second;
    bool Aphelion;
};

constexpr EphemerisApsis kEphemerisApsides[] = {
    {2020, 1, 5, 7, 49, 3, false},   {2021, 1, 2, 13, 51, 45, false},
    {2022, 1, 4, 6, 56, 1, false},   {2023, 1, 4, 16, 18, 31, false},
    {2024, 1, 3, 0, 39, 46, false},  {2025, 1, 4, 13, 29, 10, false},
    {2026, 1, 3, 17, 16, 42, false}, {2027, 1, 3, 2, 33, 53, false},
    {2028, 1, 5, 12, 29, 25, false}, {2029, 1, 2, 18, 14, 42, false},
    {2030, 1, 3, 10, 13, 44, false}, {2024, 7, 5, 5, 7, 13, true},
    {2025, 7, 3, 19, 55, 48, true},
};

constexpr TDateTime kEphemerisTolerance = kMinute;

TDateTime InstantOf(const EphemerisApsis& a)
{
    return EncodeDate(a.Year, a.Month, a.Day) + (a.Hour * 3600 + a.Minute * 60 + a.Second) / 86400.0;
}

}  // namespace

TEST(Apsides, EarthApsidesMatchAnIndependentEphemeris)
{
    for (const EphemerisApsis& a : kEphemerisApsides) {
        const TDateTime expected = InstantOf(a);
        EXPECT_NEAR(EarthPerihelionInstant(a.Aphelion, expected), expected, kEphemerisTolerance) << a.Year;
        if (!a.Aphelion) {
            // From New Year's Day, and from an hour either side of the event.
            EXPECT_NEAR(EarthPerihelionAfter(EncodeDate(a.Year, 1, 1)), expected, kEphemerisTolerance) << a.Year;
            EXPECT_NEAR(EarthPerihelionAfter(expected - 1.0 / 24), expected, kEphemerisTolerance) << a.Year;
            EXPECT_GT(EarthPerihelionAfter(expected + 1.0 / 24), expected + 360) << a.Year;
        }
    }
}

// The full radius series summed at Julian Day 2448908.5, as its source gives
// it, and its rates against the distance's own change over ten minutes.
TEST(Apsides, FullRadiusSeries)
{
    const TDateTime t = 33890.0;
    ASSERT_EQ(DateTimeToJD(t), 2448908.5L);
    const EarthDistance distance = EarthSunDistance(t);
    EXPECT_NEAR(distance.Au, 0.997608520L, 5e-10L);
    // The abridged series, within its own 1e-6 au.
    Extended L, B, R;
    EarthHeliocentric(t, L, B, R);
    EXPECT_NEAR(distance.Au, R, 1e-6L);

    constexpr Extended h = 10.0L / 1440;
    for (TDateTime at : {33890.0, 43835.3, 47485.7, 2000.0, 80000.0}) {
        const Extended before = EarthSunDistance(at - h).Au, after = EarthSunDistance(at + h).Au;
        const EarthDistance here = EarthSunDistance(at);
        EXPECT_NEAR(here.PerDay, (after - before) / (2 * h), 1e-11L) << at;
        EXPECT_NEAR(here.PerDaySquared, (after - 2 * here.Au + before) / (h * h), 1e-10L) << at;
    }
}

// The series summed once and carried by its Taylor series gives the summed
// series' distance and rates anywhere within its reach, and sums it beyond.
TEST(Apsides, DistanceNearAnInstantIsTheSummedSeries)
{
    for (const TDateTime near : {-693593.3, -200000.0, 0.0, 45660.5, 300000.7, 2958464.9}) {
        const EarthDistanceNear series(near);
        for (const TDateTime h : {0.0, 0.001, -0.37, 0.9, -1.2, 1.5, -1.5, 1.6, 30.0}) {
            const EarthDistance expected = EarthSunDistance(near + h), actual = series.At(near + h);
            // A Newton step off by 1e-17 / 5e-6 days: a nanosecond.
            EXPECT_LT(std::fabs(actual.Au - expected.Au), 1e-16L) << near << " " << h;
            EXPECT_LT(std::fabs(actual.PerDay - expected.PerDay), 1e-17L) << near << " " << h;
            EXPECT_LT(std::fabs(actual.PerDaySquared - expected.PerDaySquared), 1e-17L) << near << " " << h;
        }
    }
}

// The perihelion found on one summation is the one of the summation at every
// step, to the last bit or to a microsecond (a few of the last bits in the
// last millennia, where they are tens of microseconds), over the whole
// calendar and on the days around a perihelion, where the search may refine two.
TEST(Apsides, PerihelionFromOneSummationIsTheSame)
{
    constexpr TDateTime Microsecond = 1.0 / 86'400'000'000;
    int same = 0, dates = 0;
    const auto expectSame = [&](TDateTime date) {
        const TDateTime routine = EarthPerihelionAfter(date);
        const TDateTime fast = EarthPerihelionAfterFromOneSummation(date);
        const TDateTime lastBits = 4 * (std::nextafter(routine, INFINITY) - routine);
        EXPECT_NEAR(fast, routine, std::max(Microsecond, lastBits)) << date;
        same += fast == routine;
        ++dates;
    };
    for (int year = 1; year <= 9999; year += 5) expectSame(EncodeDate(year, 1 + year % 12, 1 + year % 28) + 0.37);
    for (int day = -4; day <= 4; ++day) expectSame(EncodeDate(2025, 1, 4) + day * 0.5);
    EXPECT_GT(same, dates * 9 / 10);
    for (const TDateTime date : {TDateTime{NAN}, TDateTime{INFINITY}, 1e19})
        EXPECT_THROW(EarthPerihelionAfterFromOneSummation(date), Exception) << date;
}

// The Earth swings about the Earth-Moon barycentre, whose mean perihelion is
// up to a day and a half from the Earth's: the search goes by the Earth's.
TEST(Apsides, PerihelionAfterGoesByTheEarthNotTheMeanInstant)
{
    // 2025: mean January 3 11:56, the Earth's January 4 about 13:40.
    TDateTime found = EarthPerihelionAfter(EncodeDate(2025, 1, 4));
    EXPECT_GT(found, EncodeDate(2025, 1, 4) + 13.0 / 24);
    EXPECT_LT(found, EncodeDate(2025, 1, 4) + 14.0 / 24);
    // 2021: the Earth's January 2 about 13:55, mean January 3 11:01.
    found = EarthPerihelionAfter(EncodeDate(2021, 1, 3));
    EXPECT_GT(found, EncodeDate(2022, 1, 4));
    EXPECT_LT(found, EncodeDate(2022, 1, 5));
}

// The published correction brings the mean instant within hours of the
// Earth's least distance in our times, where the mean alone is more than a day
// off at times; and within a day and a half over the whole calendar, on which
// the search for the next perihelion relies.
TEST(Apsides, EarthApsisCorrectionComesWithinHours)
{
    auto worstGaps = [](int firstYear, int lastYear, int step) {
        Extended worstMean = 0, worstCorrected = 0;
        for (int year = firstYear; year <= lastYear; year += step) {
            for (const bool aphelion : {false, true}) {
                const Extended k = year - 2000 + (aphelion ? 0.5L : 0);
                const Extended mean = detail::EarthMeanApsis(k);
                const Extended corrected = mean + detail::EarthApsisCorrection(aphelion, k);
                const Extended earth = DateTimeToJD(detail::EarthDistanceExtremum(JDToDateTime(corrected)));
                worstMean = std::max(worstMean, std::fabs(mean - earth));
                worstCorrected = std::max(worstCorrected, std::fabs(corrected - earth));
            }
        }
        return std::pair{worstMean, worstCorrected};
    };
    const auto [mean, corrected] = worstGaps(1900, 2100, 1);
    EXPECT_GT(mean, 1.2L);
    EXPECT_LT(corrected, 0.5L);
    EXPECT_LT(worstGaps(1, 9999, 3).second, 1.5L);
}

// Over the whole calendar the instant is where the Earth's distance from the
// Sun is least (greatest for an aphelion) to the minute, half an anomalistic
// year apart.
TEST(Apsides, EarthApsisIsTheExtremeDistance)
{
    auto distance = [](TDateTime t) { return EarthSunDistance(t).Au; };
    for (int year = 1; year <= 9999; year += 47) {
        const TDateTime perihelion = EarthPerihelionAfter(EncodeDate(year, 1, 1) - 60);
        // Where the rate vanishes: one more Newton step would move it by under a second.
        const EarthDistance there = EarthSunDistance(perihelion);
        EXPECT_LT(std::fabs(there.PerDay / there.PerDaySquared), 1.0L / 86400) << year;
        EXPECT_LT(distance(perihelion), distance(perihelion - kMinute)) << year;
        EXPECT_LT(distance(perihelion), distance(perihelion + kMinute)) << year;
        const TDateTime aphelion = EarthPerihelionInstant(true, perihelion + 60);
        EXPECT_GT(distance(aphelion), distance(aphelion - kMinute)) << year;
        EXPECT_GT(distance(aphelion), distance(aphelion + kMinute)) << year;
        EXPECT_NEAR(aphelion - perihelion, 182.6, 4) << year;
    }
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

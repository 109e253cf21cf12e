#include <gtest/gtest.h>

#include <cmath>

#include "astro/astro.h"
#include "astro/seasons_detail.h"

using namespace astro;

namespace {

constexpr Extended kTolerance = 0.0000000003L;

Extended SunLongitude(TDateTime t)
{
    SkyPosition sun;
    SolarPosition(sun, t);
    return sun.EclipticLongitude;
}

// The search as written, without any guard: it must converge here.
TDateTime PlainSearch(int year, std::uint8_t n)
{
    const Extended target = 15 * static_cast<Extended>(n);
    TDateTime t = EncodeDate(year, 1, 1) + (n * 15.218424583333333333L + 31 + 28 + 21);
    Extended lambda = SunLongitude(t);
    for (int steps = 0; std::fabs(LongitudeDifference(lambda, target)) > kTolerance; ++steps) {
        if (steps == 1000) return NAN;
        t = t + 58 * SinDeg(target - lambda);
        lambda = SunLongitude(t);
    }
    return t;
}

// Fake longitudes for the search, counting their calls.
int calls = 0;

Extended AtToleranceEverywhere(TDateTime)
{
    ++calls;
    return -kTolerance;
}

Extended JustBeyondTolerance(TDateTime)
{
    ++calls;
    return -0.00000000030001L;
}

// A longitude that moves with t but only in steps of 1e-9 degree, none of
// them within the tolerance of 0: the corrections can only cycle.
Extended Coarse(TDateTime t)
{
    ++calls;
    const Extended exact = 0.9856L * (t - 45000.123L);
    return (std::floor(exact / 1e-9L) + 0.5L) * 1e-9L;
}

}  // namespace

TEST(Seasons, LongitudeDifference)
{
    struct Case {
        Extended a, b, expected;
    };
    const Case cases[] = {{10, 20, 10},  {20, 10, -10}, {350, 10, 20}, {10, 350, -20},
                          {0, 180, 180}, {180, 0, 180}, {90, 270, 180}, {270, 90, 180},
                          {0, 0, 0},     {359.5L, 0.5L, 1}};
    for (const Case& c : cases) EXPECT_NEAR(LongitudeDifference(c.a, c.b), c.expected, 1e-15L);
}

TEST(Seasons, ValuesThatNameNoSeasonGiveZero)
{
    EXPECT_EQ(SeasonStartTime(2024, static_cast<Season>(7)), 0);
    EXPECT_EQ(SeasonStartTime(2024, static_cast<Season>(4)), 0);
    EXPECT_EQ(SeasonStartTime(2024, static_cast<Season>(255)), 0);
}

TEST(Seasons, FirstEstimates)
{
    // The March equinox: 1 January + 80 days.
    EXPECT_EQ(detail::SolarLongitudeEstimate(2023, 0), EncodeDate(2023, 3, 22));
    EXPECT_EQ(detail::SolarLongitudeEstimate(2024, 0), EncodeDate(2024, 3, 21));
    EXPECT_EQ(detail::SolarLongitudeEstimate(1900, 0), EncodeDate(1900, 3, 22));
    EXPECT_EQ(detail::SolarLongitudeEstimate(2000, 0), EncodeDate(2000, 3, 21));
    // Then one twenty-fourth of 365.24219 days per 15 degrees.
    EXPECT_NEAR(detail::SolarLongitudeEstimate(2023, 18), EncodeDate(2023, 3, 22) + 18 * 365.24219 / 24,
                1e-9);
    EXPECT_NEAR(detail::SolarLongitudeEstimate(2023, 6), EncodeDate(2023, 3, 22) + 6 * 365.24219 / 24,
                1e-9);
}

TEST(Seasons, EachEventFallsInItsMonth)
{
    struct Expected {
        Season season;
        int month;
        Extended longitude;
    };
    const Expected expected[] = {
        {Winter, 12, 270}, {Spring, 3, 0}, {Summer, 6, 90}, {Autumn, 9, 180}};
    for (int year : {1, 2, 4, 100, 1000, 1582, 1900, 1962, 2000, 2024, 2100, 5000, 9998, 9999}) {
        for (const Expected& e : expected) {
            const TDateTime t = SeasonStartTime(year, e.season);
            EXPECT_GE(t, EncodeDate(year, e.month, 1)) << year << " " << int(e.season);
            EXPECT_LT(t, EncodeDate(year, e.month, 28) + 4) << year << " " << int(e.season);
            EXPECT_LE(std::fabs(LongitudeDifference(SunLongitude(t), e.longitude)), kTolerance)
                << year << " " << int(e.season);
        }
    }
}

// Meeus, example 27.a: the June solstice of 1962 at JDE 2437837.39245, from
// the full VSOP87 theory; the abridged series give the same to half a minute.
TEST(Seasons, JuneSolsticeOf1962)
{
    EXPECT_NEAR(DateTimeToJD(SeasonStartTime(1962, Summer)), 2437837.39245L, 0.0005L);
}

TEST(Seasons, YearsTheCalendarCannotEncodeRaise)
{
    for (int year : {0, -1, 10000}) {
        try {
            SeasonStartTime(year, Spring);
            ADD_FAILURE() << year;
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
}

// Where the search as written converges, the guarded one gives the very same
// instant, from the first years of the calendar to the last.
TEST(Seasons, SameInstantAsTheSearchAsWritten)
{
    for (int year : {1, 2, 3, 500, 1899, 1900, 2023, 2024, 4000, 7643, 8000, 9997, 9998, 9999}) {
        for (std::uint8_t n : {0, 6, 12, 18}) {
            const TDateTime plain = PlainSearch(year, n);
            ASSERT_FALSE(std::isnan(plain)) << year;
            EXPECT_EQ(SolarLongitudeInstant(year, n), plain) << year << " " << int(n);
        }
    }
}

TEST(Seasons, AnEstimateWithinToleranceIsReturnedUnchanged)
{
    calls = 0;
    EXPECT_EQ(detail::CorrectToLongitude(45000.25, 0, AtToleranceEverywhere), 45000.25);
    EXPECT_EQ(calls, 1);
}

// A target the instants cannot reach ends the search, at the closest instant tried.
TEST(Seasons, TheSearchEndsWhereTheToleranceCannotBeMet)
{
    calls = 0;
    const TDateTime t = detail::CorrectToLongitude(45000.25, 0, JustBeyondTolerance);
    EXPECT_LE(calls, 33);
    EXPECT_EQ(t, 45000.25);  // no instant came closer than the first

    calls = 0;
    const TDateTime coarse = detail::CorrectToLongitude(45001, 0, Coarse);
    EXPECT_LE(calls, 33);
    EXPECT_NEAR(std::fabs(Coarse(coarse)), 5e-10L, 1e-15L);
}

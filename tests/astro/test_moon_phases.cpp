#include <gtest/gtest.h>

#include <cmath>

#include "astro/astro.h"

using namespace astro;

namespace {

constexpr TMoonPhase kPrincipal[] = {NewMoon, FirstQuarter, FullMoon, LastQuarter};
constexpr TMoonPhase kIntermediate[] = {WaxingCrescent, WaxingGibbous, WaningGibbous,
                                        WaningCrescent};
constexpr TMoonPhase kAllPhases[] = {NewMoon,  WaxingCrescent, FirstQuarter, WaxingGibbous,
                                     FullMoon, WaningGibbous,  LastQuarter,  WaningCrescent};

constexpr Extended kSynodicMonth = 29.530589L;
constexpr Extended kSecond = 1.0L / 86400;

// The Moon's elongation east of the Sun in degrees, [0, 360).
Extended Elongation(TDateTime t)
{
    SkyPosition sun, moon;
    SolarPosition(sun, t);
    LunarPosition(moon, t);
    return NormalizeDegrees(moon.EclipticLongitude - sun.EclipticLongitude);
}

// The date at the middle of the dates that choose lunation n.
TDateTime DateChoosingLunation(Extended n) { return static_cast<TDateTime>(Epoch2000 + n * 36525 / 1236.85L); }

// The lunation of an instant of a principal phase.
Extended LunationOf(TMoonPhase phase, TDateTime instant)
{
    return std::round((DateTimeToJD(instant) - 2451550.09765L) / 29.530588853L -
                      static_cast<Extended>(phase) / 8);
}

}  // namespace

// Meeus, example 49.a: the new moon of 1977 February.
TEST(MoonPhases, NewMoonOf1977February)
{
    const TDateTime date = EncodeDate(1977, 2, 15);
    Extended JDE, k, M, MPrime, F, Omega, E;
    PhaseArguments(NewMoon, date, JDE, k, M, MPrime, F, Omega, E);
    EXPECT_EQ(k, -283);
    EXPECT_NEAR(JDE, 2443192.94101L, 0.000005L);
    EXPECT_NEAR(M, -8234.2625L, 0.00005L);
    EXPECT_NEAR(F, -110399.0416L, 0.00005L);
    EXPECT_NEAR(Omega, 567.3176L, 0.00005L);
    EXPECT_NEAR(E, 1.0005753L, 0.0000005L);
    // M' carries 0.1017438 T^2, not the book's 0.0107582 T^2: 0.0047 degree
    // more at T = -0.2288, which moves the instant by under a second.
    EXPECT_NEAR(MPrime, -108984.6278L + (0.1017438L - 0.0107582L) * 0.22881L * 0.22881L, 0.0001L);
    EXPECT_NEAR(DateTimeToJD(PrincipalPhaseInstant(NewMoon, date)), 2443192.65118L, 0.00001L);
}

// Meeus, example 49.b: k = 544.75, the last quarter of 2044 January.
TEST(MoonPhases, LastQuarterOf2044January)
{
    const TDateTime date = EncodeDate(2044, 1, 5);
    Extended JDE, k, M, MPrime, F, Omega, E;
    PhaseArguments(LastQuarter, date, JDE, k, M, MPrime, F, Omega, E);
    EXPECT_EQ(k, 544.75L);
    // The book's 2467636.49186 comes with 0.0107582 T^2 in M'; the tabled
    // 0.1017438 T^2 adds 0.0177 degree at T = 0.4404, and the instant moves
    // by 11 seconds (0.62801 cos M' of that angle).
    EXPECT_NEAR(DateTimeToJD(PrincipalPhaseInstant(LastQuarter, date)), 2467636.49186L, 0.0002L);
    EXPECT_NEAR(DateTimeToJD(PrincipalPhaseInstant(LastQuarter, date)), 2467636.49199L, 0.00001L);
}

TEST(MoonPhases, ArgumentsFollowTheLunationAndEFollowsTheDate)
{
    Extended JDE1, k1, M1, Mp1, F1, O1, E1, JDE2, k2, M2, Mp2, F2, O2, E2;
    PhaseArguments(FullMoon, 45000, JDE1, k1, M1, Mp1, F1, O1, E1);
    PhaseArguments(FullMoon, 45000.3, JDE2, k2, M2, Mp2, F2, O2, E2);
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(JDE1, JDE2);
    EXPECT_EQ(M1, M2);
    EXPECT_NE(E1, E2);
    EXPECT_EQ(k1 - std::floor(k1), 0.5L);
    // From two dates the same lunation comes out well under a second apart.
    EXPECT_NEAR(PrincipalPhaseInstant(FullMoon, 45000), PrincipalPhaseInstant(FullMoon, 45000.3),
                kSecond / 10);
    EXPECT_NE(PrincipalPhaseInstant(FullMoon, 45000), PrincipalPhaseInstant(FullMoon, 45010));
}

// The closed-form instants agree with the places of the Sun and the Moon: the
// elongation is 0, 90, 180 or 270 degrees within 0.01 degree (about 50 s).
// The quarters' W term is 0.003 day; with its sign wrong the first and last
// quarters would miss by 0.07 degree.
TEST(MoonPhases, PrincipalInstantsMatchTheElongation)
{
    for (TDateTime date = 20000; date < 60000; date += 997.3) {
        for (TMoonPhase phase : kPrincipal) {
            const TDateTime t = PrincipalPhaseInstant(phase, date);
            const Extended target = 45 * static_cast<Extended>(phase);
            EXPECT_NEAR(LongitudeDifference(Elongation(t), target), 0, 0.01L)
                << "phase " << int(phase) << " from " << date;
        }
    }
}

TEST(MoonPhases, IntermediateInstantsHaveTheirLunarAge)
{
    for (TDateTime date = 30000; date < 50000; date += 1733.7) {
        for (TMoonPhase phase : kIntermediate) {
            const TDateTime t = IntermediatePhaseInstant(phase, date);
            EXPECT_NEAR(LunarAgeDays(t), static_cast<Extended>(phase) / 8 * kSynodicMonth, 1e-8L);
            EXPECT_LT(std::fabs(t - date), 17) << "the instant near the date";
            EXPECT_EQ(PhaseInstantNear(phase, date), t);
        }
    }
}

TEST(MoonPhases, InvalidPhaseValues)
{
    for (int value : {1, 3, 5, 7, 8, 255}) {
        try {
            PrincipalPhaseInstant(static_cast<TMoonPhase>(value), 45000);
            ADD_FAILURE() << value;
        } catch (const E_OutOfAlgorithmRange& e) {
            EXPECT_STREQ(e.what(), "Invalid TMoonPhase");
        }
    }
    for (int value : {0, 2, 4, 6, 8, 200})
        EXPECT_THROW(IntermediatePhaseInstant(static_cast<TMoonPhase>(value), 45000),
                     E_OutOfAlgorithmRange);
    EXPECT_EQ(PhaseInstantNear(static_cast<TMoonPhase>(8), 45000), 0);
    EXPECT_EQ(PhaseInstantNear(static_cast<TMoonPhase>(255), 45000), 0);
    for (int value : {8, 9, 255}) {
        try {
            LunarPhaseAfter(static_cast<TMoonPhase>(value), 45000);
            ADD_FAILURE() << value;
        } catch (const E_OutOfAlgorithmRange& e) {
            EXPECT_STREQ(e.what(), "No TDateTime possible");
        }
    }
}

// The result is never before the date and never a lunation late: the same
// phase one lunation earlier lies before the date.
TEST(MoonPhases, LunarPhaseAfterFindsTheFirstInstantAtOrAfterTheDate)
{
    for (TDateTime date = 40000; date < 40400; date += 1.37) {
        for (TMoonPhase phase : kPrincipal) {
            const TDateTime found = LunarPhaseAfter(phase, date);
            EXPECT_GE(found, date);
            const Extended lunation = LunationOf(phase, found);
            EXPECT_LT(PrincipalPhaseInstant(phase, DateChoosingLunation(lunation - 1)), date)
                << "phase " << int(phase) << " from " << date;
        }
    }
    for (TDateTime date = 40000; date < 40120; date += 9.1) {
        for (TMoonPhase phase : kIntermediate) {
            const TDateTime found = LunarPhaseAfter(phase, date);
            EXPECT_GE(found, date);
            EXPECT_LT(IntermediatePhaseInstant(phase, found - kSynodicMonth), date);
        }
    }
}

TEST(MoonPhases, FromJustBeforeAnInstantThatInstantIsFound)
{
    for (TMoonPhase phase : kAllPhases) {
        for (TDateTime date = 41000; date < 42000; date += 211.3) {
            const TDateTime instant = PhaseInstantNear(phase, date);
            // E follows the date, so the instant found from another date may
            // differ by a few milliseconds.
            EXPECT_NEAR(LunarPhaseAfter(phase, instant - 0.001), instant, kSecond / 10)
                << "phase " << int(phase);
            // Started exactly at the instant, the search finds it, or lands a
            // few milliseconds before it and goes on to the next lunation.
            const TDateTime again = LunarPhaseAfter(phase, instant);
            EXPECT_GE(again, instant);
            if (again - instant > kSecond) {
                EXPECT_NEAR(again - instant, kSynodicMonth, 0.6L);
            }
        }
    }
}

// For the first quarter, full moon and last quarter, the first probe (28 days
// back) can already reach the date: that instant is the answer. A new moon
// from the first probe always lies before the date. The probes that reach
// furthest are the first dates that choose a lunation.
TEST(MoonPhases, FirstProbeOfTheSearch)
{
    int reachedAtFirstProbe[8] = {};
    for (int n = -1250; n < -1150; ++n) {
        const TDateTime probe = DateChoosingLunation(n - 0.5L) + 1e-6;
        const TDateTime date = probe + 28;
        for (TMoonPhase phase : kPrincipal) {
            const TDateTime first = PrincipalPhaseInstant(phase, probe);
            if (first < date) continue;
            ++reachedAtFirstProbe[phase];
            EXPECT_EQ(LunarPhaseAfter(phase, date), first);
        }
    }
    EXPECT_EQ(reachedAtFirstProbe[NewMoon], 0);
    EXPECT_GT(reachedAtFirstProbe[FirstQuarter], 0);
    EXPECT_GT(reachedAtFirstProbe[FullMoon], 0);
    EXPECT_GT(reachedAtFirstProbe[LastQuarter], 0);
    for (TDateTime date = 30000; date < 50000; date += 3.3)
        EXPECT_LT(PrincipalPhaseInstant(NewMoon, date - 28), date);
}

TEST(MoonPhases, NoInstantFallsExactlyAtMidnight)
{
    // A computed instant is never a whole day: searching from midnights
    // returns instants strictly after them.
    for (TDateTime date = 45000; date < 45060; date += 1)
        EXPECT_GT(LunarPhaseAfter(NewMoon, date), date);
}

TEST(MoonPhases, FarDatesAndTheYearsOfTheCalendar)
{
    for (int year : {1, 9999}) {
        for (TMoonPhase phase : kAllPhases) {
            const TDateTime date = EncodeDate(year, 6, 1);
            const TDateTime found = LunarPhaseAfter(phase, date);
            EXPECT_GE(found, date);
            EXPECT_LT(found, date + 30);
        }
    }
}

// Dates that the arithmetic cannot carry end the search with an error, never
// with a loop that does not end or with a NaN or infinity.
TEST(MoonPhases, UnusableDatesRaise)
{
    const TDateTime dates[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 4e17, 1e17, -4e17};
    for (TDateTime date : dates) {
        for (TMoonPhase phase : {NewMoon, FullMoon, WaxingCrescent}) {
            EXPECT_THROW(LunarPhaseAfter(phase, date), Exception) << date;
        }
        EXPECT_THROW(PrincipalPhaseInstant(NewMoon, date), Exception) << date;
    }
    Extended JDE, k, M, MPrime, F, Omega, E;
    EXPECT_THROW(PhaseArguments(NewMoon, INFINITY, JDE, k, M, MPrime, F, Omega, E), Exception);
    EXPECT_THROW(PhaseArguments(NewMoon, NAN, JDE, k, M, MPrime, F, Omega, E), Exception);
}

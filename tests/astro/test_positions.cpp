/*
 * Checks the places of the Sun and the Moon, and the steps that lead to them, against worked
 * examples, table rows and ranges. Series terms are summed into ecliptic places, nutation and
 * obliquity turn these into right ascension and declination, and the topocentric step shifts them
 * for an observer. A SkyPosition record is passed along and changed in place, so the order of
 * calls on one record matters. Angles are in degrees, except that the Earth series gives its sums
 * in radians.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/astro.h"
#include "astro/moon_terms.h"

using namespace astro;

namespace {

// Rounds to the given number of decimals, as a worked example shows its digits.
double Rounded(Extended x, int decimals)
{
    // Scales, rounds to a whole number and scales back: -7.783871 to 5 places becomes -778387.1,
    // then -778387, then -7.78387. The cast to double at the end is what lets the tests compare
    // with a decimal literal by EXPECT_EQ.
    const Extended scale = std::pow(10.0L, decimals);
    return static_cast<double>(std::round(x * scale) / scale);
}

// Day numbers start at Julian Day 2415018.5, so 33706 + 2415018.5 = 2448724.5, which is 0h on 1992
// April 12.
constexpr TDateTime k1992Apr12 = 33706.0;
constexpr TDateTime k1992Oct13 = 33890.0;
constexpr TDateTime k1987Apr10 = 31877.0;

}  // namespace

TEST(EarthSeries, SumsAtJulianDay2448908_5)
{
    TVSOPEarth earth;
    // The instant is kept in the object and the sums are taken for it, so it has to be set before
    // any of them.
    earth.SetInstant(33890.0);
    EXPECT_EQ(DateTimeToJD(earth.Instant), 2448908.5L);
    // Radians, not reduced to one turn: this is almost seven turns below zero.
    EXPECT_EQ(Rounded(earth.Longitude(), 8), -43.63484796);
    EXPECT_EQ(Rounded(earth.Latitude(), 8), -0.00000312);
    EXPECT_EQ(Rounded(earth.Radius(), 8), 0.99760775);
}

TEST(EarthSeries, AtTheEpochOnlyPowerZeroCounts)
{
    TVSOPEarth earth;
    // Noon on 2000 January 1, Julian Day 2451545.0. With the time at zero, the higher powers
    // vanish and so does each term's frequency part, leaving the cosine of the phase alone.
    earth.SetInstant(36526.5);
    EXPECT_EQ(earth.MillenniaSinceJ2000(), 0);
    Extended r0 = 0;
    // The all-zero term returned past the end of a series is the only thing that stops this loop.
    for (int i = 0;; ++i) {
        const VSOPTerm term = earth.RadiusTerm(i, 0);
        if (term.Amplitude == 0) break;
        r0 += term.Amplitude * CosTermRad(term.Phase);
    }
    // Amplitudes are in units of 1e-8. The comparison is exact, so adding the terms in another
    // order inside Radius could break it.
    EXPECT_EQ(earth.Radius(), r0 * 1e-8L);
}

TEST(EarthSeries, TableRows)
{
    TVSOPEarth earth;
    struct Row { VSOPTerm term; Extended a, b, c; };
    for (const Row& row : {Row{earth.LongitudeTerm(0, 0), 175347045.673L, 0, 0},
                           Row{earth.LongitudeTerm(1, 0), 3341656.456L, 4.66925680417L, 6283.0758499914L},
                           Row{earth.LongitudeTerm(0, 1), 628331966747.491L, 0, 0},
                           Row{earth.LongitudeTerm(0, 5), 0.878L, 3.14159265359L, 0},
                           Row{earth.LatitudeTerm(0, 0), 279.62L, 3.19870156017L, 84334.66158130829L},
                           Row{earth.LatitudeTerm(1, 1), 6.177L, 1.73038850355L, 5223.6939198022L},
                           Row{earth.RadiusTerm(0, 0), 100013988.799L, 0, 0},
                           Row{earth.RadiusTerm(0, 4), 3.858L, 2.56384387339L, 6283.0758499914L}}) {
        EXPECT_EQ(row.term.Amplitude, row.a);
        EXPECT_EQ(row.term.Phase, row.b);
        EXPECT_EQ(row.term.Frequency, row.c);
    }
    // Past the end, before the start, or a power without a series: the all-zero term.
    for (const VSOPTerm& zero : {earth.LatitudeTerm(0, 5), earth.LongitudeTerm(-1, 0),
                                 earth.RadiusTerm(40, 0), earth.LongitudeTerm(64, 0),
                                 earth.LatitudeTerm(0, 2), earth.RadiusTerm(0, 5)}) {
        EXPECT_EQ(zero.Amplitude, 0);
        EXPECT_EQ(zero.Phase, 0);
        EXPECT_EQ(zero.Frequency, 0);
    }
    // The last rows of the two series: indexes 63 and 39 still hold data, while 64 and 40 above
    // already give zero.
    EXPECT_NE(earth.LongitudeTerm(63, 0).Amplitude, 0);
    EXPECT_NE(earth.RadiusTerm(39, 0).Amplitude, 0);
}

TEST(EarthSeries, HeliocentricLongitudeIsReduced)
{
    Extended L = 0, B = 0, R = 0;
    // The same instant as in the first test: -43.63484796 radians is about -2500.093 degrees, and
    // seven turns added bring it to about 19.907.
    EarthHeliocentric(33890.0, L, B, R);
    EXPECT_GE(L, 0);
    EXPECT_LT(L, 360);
    EXPECT_EQ(Rounded(R, 8), 0.99760775);
}

TEST(SolarPosition, October1992)
{
    SkyPosition sun;
    sun.HorizontalParallax = 7;
    SolarPosition(sun, k1992Oct13);
    EXPECT_EQ(Rounded(sun.EclipticLongitude, 5), 199.90604);
    EXPECT_EQ(Rounded(sun.EclipticLatitude, 6), 0.000166);
    // Kilometres, where the Earth series gives the radius in astronomical units (about 0.9976).
    EXPECT_EQ(Rounded(sun.Distance, 0), 149239993);
    EXPECT_EQ(Rounded(sun.RightAscension, 5), 198.37815);
    EXPECT_EQ(Rounded(sun.Declination, 5), -7.78387);
    EXPECT_EQ(sun.HorizontalParallax, 7);  // not the Sun's business
}

TEST(SolarPosition, RightAscensionIsNotReducedToOneTurn)
{
    SkyPosition sun;
    SolarPosition(sun, 36595);  // 2000-03-10
    EXPECT_EQ(Rounded(sun.EclipticLongitude, 2), 349.72);
    // The same direction as 350.55 degrees. The longitude above is reduced but the right ascension
    // is not, so code that compares right ascensions must allow for a whole turn.
    EXPECT_EQ(Rounded(sun.RightAscension, 2), -9.45);
}

TEST(LunarPosition, April1992)
{
    SkyPosition moon;
    LunarPosition(moon, k1992Apr12);
    EXPECT_EQ(Rounded(moon.EclipticLongitude, 5), 133.16727);
    EXPECT_EQ(Rounded(moon.EclipticLatitude, 5), -3.22913);
    EXPECT_EQ(Rounded(moon.Distance, 2), 368409.68);
    EXPECT_EQ(Rounded(moon.RightAscension, 5), 134.68847);
    EXPECT_EQ(Rounded(moon.Declination, 5), 13.76836);
    // Compared without rounding: both functions must arrive at the very same distance.
    EXPECT_EQ(LunarDistanceKm(k1992Apr12), moon.Distance);
}

TEST(LunarPosition, TableRowsAndDistanceRange)
{
    // A row of multipliers belongs to the row of terms at the same index, which holds the
    // longitude coefficient and then the distance one. A zero, as in rows 14 and 59, means the
    // argument counts in only one of the two sums.
    EXPECT_EQ(LunarLongitudeDistanceMultipliers[0], (std::array<std::int8_t, 4>{0, 0, 1, 0}));
    EXPECT_EQ(LunarLongitudeDistanceTerms[0], (std::array<std::int32_t, 2>{6288774, -20905355}));
    EXPECT_EQ(LunarLongitudeDistanceTerms[1], (std::array<std::int32_t, 2>{1274027, -3699111}));
    EXPECT_EQ(LunarLongitudeDistanceMultipliers[14], (std::array<std::int8_t, 4>{0, 0, 1, 2}));
    EXPECT_EQ(LunarLongitudeDistanceTerms[14], (std::array<std::int32_t, 2>{-12528, 0}));
    EXPECT_EQ(LunarLongitudeDistanceMultipliers[59], (std::array<std::int8_t, 4>{2, 0, -1, -2}));
    EXPECT_EQ(LunarLongitudeDistanceTerms[59], (std::array<std::int32_t, 2>{0, 8752}));
    EXPECT_EQ(LunarLatitudeMultipliers[0], (std::array<std::int8_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(LunarLatitudeTerms[0], 5128122);
    EXPECT_EQ(LunarLatitudeMultipliers[59], (std::array<std::int8_t, 4>{2, -2, 0, 1}));
    EXPECT_EQ(LunarLatitudeTerms[59], 107);

    // The 0.73-day step samples about fourteen swings between perigee and apogee, and the limits
    // lie just outside the distances the Moon reaches.
    for (TDateTime t = 36526; t < 36526 + 400; t += 0.73) {
        const Extended km = LunarDistanceKm(t);
        EXPECT_GT(km, 356000);
        EXPECT_LT(km, 407000);
    }
}

TEST(LunarPosition, LongitudeIsReducedFarFromTheEpoch)
{
    SkyPosition moon;
    // By then the mean longitude has grown by some 24 million degrees, over 66,000 turns.
    LunarPosition(moon, 36526.0 + 36525.0 * 50);  // fifty centuries on
    EXPECT_GE(moon.EclipticLongitude, 0);
    EXPECT_LT(moon.EclipticLongitude, 360);
}

TEST(Nutation, WorkedExamples)
{
    Extended dpsi = 0, eps = 0;
    NutationAndObliquity(dpsi, eps, k1992Apr12);
    // Nutation in longitude, in degrees: 0.0046103 * 3600 is about 16.597 arc seconds. The second
    // result is the obliquity with its own nutation already included.
    EXPECT_EQ(Rounded(dpsi, 7), 0.0046103);
    EXPECT_EQ(Rounded(eps, 7), 23.4406354);
    NutationAndObliquity(dpsi, eps, k1987Apr10);
    EXPECT_EQ(Rounded(dpsi, 7), -0.0010530);
    EXPECT_EQ(Rounded(eps, 7), 23.4435692);
}

TEST(SiderealTime, April1987)
{
    const Extended theta = GreenwichSiderealTime(k1987Apr10);
    // Apparent sidereal time: it includes the nutation of this date, -0.0010530 * cos 23.44 =
    // -0.000966 degree, or about -0.23 second of time.
    EXPECT_EQ(Rounded(theta, 6), 197.692229);
    // 13h10m46.135s
    const Extended seconds = theta / 15 * 3600;
    EXPECT_EQ(Rounded(seconds - 13 * 3600 - 10 * 60, 3), 46.135);
}

TEST(EclipticToEquatorial, MoonGeometricPlace)
{
    SkyPosition moon;
    moon.EclipticLongitude = 133.162660L;
    moon.EclipticLatitude = -3.229127L;
    EclipticToEquatorial(moon, k1992Apr12);
    // The longitude is written back with nutation added: 133.162660 + 0.0046103 = 133.167270. The
    // input must therefore be the geometric longitude.
    EXPECT_EQ(Rounded(moon.EclipticLongitude, 6), 133.167270);
    EXPECT_EQ(Rounded(moon.RightAscension, 5), 134.68847);
    EXPECT_EQ(Rounded(moon.Declination, 5), 13.76836);

    // 1443814 degrees, which is 4010 whole turns and 214 degrees, to show that the longitude
    // written back is reduced.
    moon.EclipticLongitude = 481268.0L * 3 + 10;
    moon.EclipticLatitude = 0;
    EclipticToEquatorial(moon, k1992Apr12);
    EXPECT_GE(moon.EclipticLongitude, 0);
    EXPECT_LT(moon.EclipticLongitude, 360);
}

TEST(TopocentricCorrection, MoonSeenFromLatitude45)
{
    SkyPosition moon;
    LunarPosition(moon, k1992Apr12);
    const Extended distance = moon.Distance;
    moon.Distance = 1;  // the correction takes the distance afresh, not from the record
    // Longitude counts positive to the west, so 350 is 10 degrees east. The call also fills in the
    // parallax, and moves the place by -0.70327 degree in right ascension and -0.64134 in
    // declination.
    TopocentricCorrection(moon, k1992Apr12, 45, 350, 0);
    EXPECT_EQ(Rounded(moon.HorizontalParallax, 6), 0.991973);
    EXPECT_EQ(Rounded(moon.RightAscension, 5), 133.98520);
    EXPECT_EQ(Rounded(moon.Declination, 5), 13.12702);
    EXPECT_EQ(moon.Distance, 1);
    (void)distance;
}

TEST(TopocentricCorrection, EquatorialObserverAndWrappedLongitude)
{
    SkyPosition a, b;
    LunarPosition(a, k1992Apr12);
    b = a;
    TopocentricCorrection(a, k1992Apr12, 0, 350, 0);
    TopocentricCorrection(b, k1992Apr12, 0, -10, 0);
    // A tolerance, because the sines and cosines of 350 and -10 degrees may differ in their last
    // bits.
    EXPECT_NEAR(static_cast<double>(a.RightAscension), static_cast<double>(b.RightAscension), 1e-12);
    EXPECT_NEAR(static_cast<double>(a.Declination), static_cast<double>(b.Declination), 1e-12);
}

TEST(LunarAge, FullAndNewMoonSides)
{
    // Full moon 1992-04-17 04:43 UT (close enough for the sides); new moon 1992-05-02 17:44 UT.
    const TDateTime fullMoon = 33711.0 + (4 + 43 / 60.0) / 24;
    // The phase angle is positive while the Moon waxes, passes through zero at full moon and is
    // negative while it wanes.
    EXPECT_GT(LunarPhaseAngle(fullMoon - 0.5), 0);
    EXPECT_LT(LunarPhaseAngle(fullMoon + 0.5), 0);
    EXPECT_GT(LunarLitFraction(fullMoon - 0.5), 0.98);
    EXPECT_GT(LunarLitFraction(fullMoon + 0.5), 0.98);

    const TDateTime newMoon = 33726.0 + (17 + 44 / 60.0) / 24;
    // At new moon the angle jumps from near -180 to near 180. The Moon gains about 12 degrees a
    // day on the Sun, so half a day either side leaves it about 6 degrees short of the jump.
    EXPECT_LT(LunarPhaseAngle(newMoon - 0.5), -170);
    EXPECT_GT(LunarPhaseAngle(newMoon + 0.5), 170);
    EXPECT_LT(LunarLitFraction(newMoon - 0.5), 0.02);
    // The age starts again from zero at new moon, so just before it stands near the top of its
    // range of 29.530589 days.
    EXPECT_GT(LunarAgeDays(newMoon - 0.5), 29);
    EXPECT_LT(LunarAgeDays(newMoon + 0.5), 1);
}

TEST(LunarAge, PhaseAngleRangeAndFraction)
{
    for (TDateTime t = 36526; t < 36526 + 60; t += 0.37) {
        const Extended angle = LunarPhaseAngle(t);
        EXPECT_GT(angle, -180);
        EXPECT_LT(angle, 180);
        // An angle of 0 gives a fraction of 1, 90 gives 0.5, and values near 180 on either side
        // give almost 0.
        EXPECT_NEAR(static_cast<double>(LunarLitFraction(t)),
                    static_cast<double>((CosDeg(-angle) + 1) / 2), 1e-15);
        const Extended age = LunarAgeDays(t);
        EXPECT_GE(age, 0);
        EXPECT_LT(age, 29.530589L);
    }
}

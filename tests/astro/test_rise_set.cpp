#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/astro.h"
#include "astro/rise_set_detail.h"

using namespace astro;

namespace {

constexpr TDateTime kMinute = 1.0 / 1440;
constexpr Extended kRomeLatitude = 41.9028L;
constexpr Extended kRomeLongitude = 360 - 12.4964L;  // as the site keeps it: 360 - east

// Meeus, example 15.a: Venus at Boston on 1988 March 20.
detail::PassContext BostonVenus()
{
    detail::PassContext c;
    c.h0 = -0.5667L;
    c.Theta0 = 177.74208L;
    c.Latitude = 42.3333L;
    c.Longitude = 71.0833L;
    c.Alpha[0] = 40.68021L;
    c.Alpha[1] = 41.73129L;
    c.Alpha[2] = 42.78204L;
    c.Delta[0] = 18.04761L;
    c.Delta[1] = 18.44092L;
    c.Delta[2] = 18.82742L;
    return c;
}

// The altitude of the Sun or of the Moon (topocentric) at t, degrees.
Extended Altitude(bool sun, TDateTime t, Extended latitude, Extended longitude)
{
    SkyPosition place;
    if (sun) {
        SolarPosition(place, t);
    } else {
        LunarPosition(place, t);
        TopocentricCorrection(place, t, latitude, longitude, 0);
    }
    const Extended H = GreenwichSiderealTime(t) - longitude - place.RightAscension;
    return ArcSinDeg(SinDeg(latitude) * SinDeg(place.Declination) +
                     CosDeg(latitude) * CosDeg(place.Declination) * CosDeg(H));
}

Extended MoonStandardAltitude(TDateTime date, Extended latitude, Extended longitude)
{
    SkyPosition moon;
    LunarPosition(moon, date);
    TopocentricCorrection(moon, date, latitude, longitude, 0);
    return 0.7275L * moon.HorizontalParallax - 17.0L / 30;
}

}  // namespace

TEST(RiseSet, InterpolateThree)
{
    EXPECT_NEAR(InterpolateThree(10, 11, 12.5L, 0.5L), 11.6875L, 1e-15L);
    EXPECT_EQ(InterpolateThree(10, 11, 12.5L, 0), 11);
    EXPECT_NEAR(InterpolateThree(10, 11, 12.5L, 1), 12.5L, 1e-15L);
    EXPECT_NEAR(InterpolateThree(10, 11, 12.5L, -1), 10, 1e-15L);
    // Right ascensions that jump by a whole turn are taken across the jump.
    EXPECT_NEAR(InterpolateThree(268.9L, 269.99L, -88.89L, 0.5L), 270.54625L, 1e-12L);
    EXPECT_NEAR(InterpolateThree(269.4L, -89.4L, -88.2L, -0.5L), -90.0L, 1e-12L);
    // Declinations never differ by 100 degrees and are left as they are.
    EXPECT_NEAR(InterpolateThree(-20, -25, -28, 0.5L), -26.75L, 1e-12L);
    // No NaN leaves it.
    EXPECT_THROW(InterpolateThree(10, NAN, 12, 0.5L), Exception);
    EXPECT_THROW(InterpolateThree(10, 11, 12, INFINITY), Exception);
}

// Meeus, example 15.a, through the correction of the three day fractions. The
// book enters delta T = 56 s into the interpolation factor and we enter none,
// which moves the fractions by a few millionths.
TEST(RiseSet, BostonVenusDayFractions)
{
    const detail::PassContext c = BostonVenus();
    const detail::PassFractions m = detail::SolvePass(c);
    EXPECT_NEAR(m.Transit, 0.81980L, 0.00001L);
    EXPECT_NEAR(m.Rising, 0.51766L, 0.00001L);
    EXPECT_NEAR(m.Setting, 0.12130L, 0.00001L);
    EXPECT_NEAR(detail::PassCorrection(c, 0, 0.81965L), 0.81980L - 0.81965L, 0.00001L);
    EXPECT_NEAR(detail::PassCorrection(c, 1, 0.51817L), 0.51766L - 0.51817L, 0.00001L);
    EXPECT_NEAR(detail::PassCorrection(c, 2, 0.12113L), 0.12130L - 0.12113L, 0.00001L);
    for (int kind : {-1, 3, 7}) EXPECT_EQ(detail::PassCorrection(c, kind, 0.5L), 0);
}

TEST(RiseSet, CosineOfTheHourAngleAtPlusOrMinusOneDividesByZero)
{
    detail::PassContext c = BostonVenus();
    c.Latitude = 0;
    c.Delta[1] = 0;
    for (Extended h0 : {90.0L, -90.0L}) {
        c.h0 = h0;
        EXPECT_THROW(detail::SolvePass(c), EZeroDivide);
    }
    c.h0 = 40;
    c.Latitude = 80;
    c.Delta[1] = 20;
    try {
        detail::SolvePass(c);
        ADD_FAILURE();
    } catch (const E_NoRiseSet& e) {
        EXPECT_STREQ(e.what(), "No rises or sets calculable");
    }
}

// A rising or setting correction at an hour angle of exactly 0 divides by zero.
TEST(RiseSet, PassCorrectionAtZeroHourAngleDividesByZero)
{
    detail::PassContext c = BostonVenus();
    c.Theta0 = 10;
    c.Longitude = 0;
    for (Extended& alpha : c.Alpha) alpha = 10;
    FloatingPointScope scope;
    EXPECT_EQ(detail::PassCorrection(c, 0, 0), 0);
    scope.Check();
    detail::PassCorrection(c, 1, 0);
    EXPECT_THROW(scope.Check(), EZeroDivide);
}

// Rome, 2024: sunrise and sunset of the solstices as the almanacs give them
// to the minute (05:35 and 20:48 summer time, 07:34 and 16:42 winter time).
TEST(RiseSet, RomeSunriseAndSunset)
{
    const TDateTime june = EncodeDate(2024, 6, 21);
    EXPECT_NEAR(SolarRiseTime(june, kRomeLatitude, kRomeLongitude), june + (3 * 60 + 35) * kMinute,
                1.5 * kMinute);
    EXPECT_NEAR(SolarSetTime(june, kRomeLatitude, kRomeLongitude), june + (18 * 60 + 48) * kMinute,
                1.5 * kMinute);
    const TDateTime december = EncodeDate(2024, 12, 21);
    EXPECT_NEAR(SolarRiseTime(december, kRomeLatitude, kRomeLongitude),
                december + (6 * 60 + 34) * kMinute, 1.5 * kMinute);
    EXPECT_NEAR(SolarSetTime(december, kRomeLatitude, kRomeLongitude),
                december + (15 * 60 + 42) * kMinute, 1.5 * kMinute);
    // Noon: 12:00 minus the longitude and the equation of time (+1.6 min).
    EXPECT_NEAR(SolarTransitTime(december, kRomeLatitude, kRomeLongitude),
                december + 0.5 - 12.4964 / 360 - 1.6 * kMinute, 0.5 * kMinute);
}

// At the instants found, the Sun stands at its standard altitude: one
// correction leaves it within 0.01 degree. The Moon's places are topocentric
// at 00:00 while h0 allows for the parallax as well, so its altitude at the
// instants found is only within about a degree of h0.
TEST(RiseSet, InstantsReachTheStandardAltitude)
{
    for (TDateTime day = 45000; day < 45400; day += 13) {
        const TDateTime rise = SolarRiseTime(day, kRomeLatitude, kRomeLongitude);
        const TDateTime set = SolarSetTime(day, kRomeLatitude, kRomeLongitude);
        EXPECT_NEAR(Altitude(true, rise, kRomeLatitude, kRomeLongitude), -0.8333L, 0.01L) << day;
        EXPECT_NEAR(Altitude(true, set, kRomeLatitude, kRomeLongitude), -0.8333L, 0.01L) << day;
        const TDateTime dawn = RiseSetTransit(true, CivilDawn, day, kRomeLatitude, kRomeLongitude);
        EXPECT_NEAR(Altitude(true, dawn, kRomeLatitude, kRomeLongitude), -6, 0.01L) << day;

        const Extended h0 = MoonStandardAltitude(day, kRomeLatitude, kRomeLongitude);
        const TDateTime moonrise = LunarRiseTime(day, kRomeLatitude, kRomeLongitude);
        const TDateTime moonset = LunarSetTime(day, kRomeLatitude, kRomeLongitude);
        EXPECT_NEAR(Altitude(false, moonrise, kRomeLatitude, kRomeLongitude), h0, 1.5L) << day;
        EXPECT_NEAR(Altitude(false, moonset, kRomeLatitude, kRomeLongitude), h0, 1.5L) << day;
    }
}

TEST(RiseSet, TwilightsComeInOrder)
{
    const TDateTime day = EncodeDate(2024, 3, 10);
    auto at = [day](RiseSetEvent event) {
        return RiseSetTransit(true, event, day, kRomeLatitude, kRomeLongitude);
    };
    EXPECT_LT(at(AstronomicalDawn), at(NauticalDawn));
    EXPECT_LT(at(NauticalDawn), at(CivilDawn));
    EXPECT_LT(at(CivilDawn), at(Rising));
    EXPECT_LT(at(Rising), at(Transit));
    EXPECT_LT(at(Transit), at(Setting));
    EXPECT_LT(at(Setting), at(CivilDusk));
    EXPECT_LT(at(CivilDusk), at(NauticalDusk));
    EXPECT_LT(at(NauticalDusk), at(AstronomicalDusk));
    // Each twilight lasts about half an hour at Rome in March.
    EXPECT_NEAR(at(Rising) - at(CivilDawn), 28 * kMinute, 5 * kMinute);
}

TEST(RiseSet, PolarSitesRaiseForTheSun)
{
    for (Extended latitude : {80.0L, -80.0L}) {
        for (TDateTime day : {EncodeDate(2024, 6, 21), EncodeDate(2024, 12, 21)}) {
            for (RiseSetEvent event : {Rising, Setting, Transit}) {
                try {
                    RiseSetTransit(true, event, day, latitude, 0);
                    ADD_FAILURE() << latitude << " " << int(event);
                } catch (const E_NoRiseSet& e) {
                    EXPECT_STREQ(e.what(), "No rises or sets calculable");
                }
            }
        }
    }
    EXPECT_THROW(SolarRiseTime(EncodeDate(2024, 6, 21), 80, 0), E_NoRiseSet);
    EXPECT_THROW(SolarSetTime(EncodeDate(2024, 6, 21), 80, 0), E_NoRiseSet);
    EXPECT_THROW(SolarTransitTime(EncodeDate(2024, 6, 21), 80, 0), E_NoRiseSet);
    // Astronomical twilight never ends on a June night at 60 degrees north.
    EXPECT_THROW(RiseSetTransit(true, AstronomicalDusk, EncodeDate(2024, 6, 21), 60, 0), E_NoRiseSet);
}

TEST(RiseSet, LongitudesOneTurnApartGiveTheSameInstants)
{
    for (Extended east : {12.4964L, 139.69L, -74.0L, 0.5L}) {
        for (TDateTime day = 45100; day < 45300; day += 37) {
            for (bool sun : {true, false}) {
                for (RiseSetEvent event : {Rising, Transit, Setting}) {
                    EXPECT_NEAR(RiseSetTransit(sun, event, day, kRomeLatitude, 360 - east),
                                RiseSetTransit(sun, event, day, kRomeLatitude, -east), 1e-9)
                        << east << " " << day << " " << sun << " " << int(event);
                }
            }
        }
    }
}

// Around the December solstice the Sun's right ascension leaves 270 for -90:
// noon, sunrise and sunset still move by seconds from day to day.
TEST(RiseSet, RightAscensionJumpingAWholeTurn)
{
    for (int d = 15; d < 28; ++d) {
        const TDateTime day = EncodeDate(2024, 12, d);
        EXPECT_NEAR(SolarTransitTime(day + 1, kRomeLatitude, kRomeLongitude) -
                        SolarTransitTime(day, kRomeLatitude, kRomeLongitude),
                    1, kMinute)
            << d;
        EXPECT_NEAR(SolarRiseTime(day + 1, kRomeLatitude, kRomeLongitude) -
                        SolarRiseTime(day, kRomeLatitude, kRomeLongitude),
                    1, kMinute)
            << d;
    }
}

TEST(RiseSet, TheTimeOfDayMattersOnlyForTheMoonsParallax)
{
    const TDateTime day = EncodeDate(2024, 5, 3);
    for (RiseSetEvent event : {Rising, Transit, Setting, CivilDawn, NauticalDusk})
        EXPECT_EQ(RiseSetTransit(true, event, day + 0.1, 45, 350),
                  RiseSetTransit(true, event, day + 0.9, 45, 350));
    EXPECT_EQ(LunarTransitTime(day + 0.1, 45, 350), LunarTransitTime(day + 0.9, 45, 350));
    const TDateTime early = LunarRiseTime(day + 0.1, 45, 350);
    const TDateTime late = LunarRiseTime(day + 0.9, 45, 350);
    EXPECT_NE(early, late);
    EXPECT_NEAR(early, late, kMinute);
}

// Every day gives one instant for each lunar event, also a day on which the
// Moon does not rise or set: that day's fraction is still returned.
TEST(RiseSet, TheMoonAlwaysGivesOneInstant)
{
    int outside = 0;
    for (TDateTime day = 45000; day < 45060; day += 1) {
        for (RiseSetEvent event : {Rising, Transit, Setting}) {
            const TDateTime t = RiseSetTransit(false, event, day, kRomeLatitude, kRomeLongitude);
            EXPECT_GT(t, day - 0.05);
            EXPECT_LT(t, day + 1.05);
            if (t < day || t >= day + 1) ++outside;
        }
    }
    EXPECT_GT(outside, 0) << "the fractions are reduced before their correction";
}

// The day is the floor of the date: before 1899-12-30 too, as days count linearly.
TEST(RiseSet, TheDayIsTheFloorOfTheDate)
{
    const TDateTime date = -693500.75;  // a day in year 1, at 06:00
    const TDateTime day = -693501;
    EXPECT_EQ(SolarRiseTime(date, 45, 350), SolarRiseTime(day, 45, 350));
    // Ten degrees east: noon 40 minutes before 12:00 UT, give or take the
    // equation of time.
    EXPECT_NEAR(SolarTransitTime(day, 45, 350), day + 0.5 - 10.0 / 360, 0.012);
    const TDateTime last = EncodeDate(9999, 12, 31);
    EXPECT_NEAR(SolarTransitTime(last, 45, 350), last + 0.5 - 10.0 / 360, 0.012);
}

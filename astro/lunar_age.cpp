/*
 * Derives the Moon's phase angle, lit fraction and age from the places of the Sun and the Moon.
 * The overloads that take an instant get both places from PlacesAt and hand them to the overloads
 * that do the arithmetic. The lit fraction follows from the phase angle, the age from the two
 * longitudes alone.
 */
#include "astro/lunar_age.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/fp_check.h"
#include "astro/moon_position.h"
#include "astro/sun.h"

namespace astro {

namespace {

constexpr Extended kSynodicMonthDays = 29.530589L;

// The places of the Sun and the Moon at the instant.
struct SunAndMoon {
    SkyPosition sun;
    SkyPosition moon;
};

SunAndMoon PlacesAt(TDateTime instant)
{
    SunAndMoon places;
    SolarPosition(places.sun, instant);
    LunarPosition(places.moon, instant);
    return places;
}

}  // namespace

Extended LunarPhaseAngle(const SkyPosition& sun, const SkyPosition& moon)
{
    FloatingPointScope scope;
    const Extended elongation = moon.EclipticLongitude - sun.EclipticLongitude;
    // The Moon's geocentric elongation, the Sun's latitude taken as 0.
    const Extended psi = ArcCosRad(CosDeg(moon.EclipticLatitude) * CosDeg(elongation));
    const Extended i = std::atan((sun.Distance * std::sin(psi)) /
                                 (moon.Distance - sun.Distance * std::cos(psi)));
    Extended a = i * 180 / Pi;
    // The arctangent is negative where the divisor is, toward new moon, and half a turn brings the
    // angle back into 0 to 180: with psi at 10 degrees it gives about -10, hence 170. Both
    // distances must be in one unit.
    if (i < 0) a = a + 180;
    // More than half a turn east of the Sun, the Moon wanes.
    const Extended result = NormalizeDegrees(elongation) > 180 ? -a : a;
    scope.Check();
    return result;
}

Extended LunarLitFraction(const SkyPosition& sun, const SkyPosition& moon)
{
    return (CosDeg(LunarPhaseAngle(sun, moon)) + 1) / 2;
}

Extended LunarAgeDays(const SkyPosition& sun, const SkyPosition& moon)
{
    FloatingPointScope scope;
    // A quarter turn of elongation, 90 degrees, gives 7.38 days.
    const Extended result =
        NormalizeDegrees(moon.EclipticLongitude - sun.EclipticLongitude) / 360 * kSynodicMonthDays;
    scope.Check();
    return result;
}

Extended LunarPhaseAngle(TDateTime instant)
{
    const SunAndMoon p = PlacesAt(instant);
    return LunarPhaseAngle(p.sun, p.moon);
}

Extended LunarLitFraction(TDateTime instant)
{
    const SunAndMoon p = PlacesAt(instant);
    return LunarLitFraction(p.sun, p.moon);
}

Extended LunarAgeDays(TDateTime instant)
{
    const SunAndMoon p = PlacesAt(instant);
    return LunarAgeDays(p.sun, p.moon);
}

}  // namespace astro

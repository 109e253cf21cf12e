#include "astro/lunar_age.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/fp_check.h"
#include "astro/moon_position.h"
#include "astro/sun.h"

namespace astro {

namespace {

constexpr Extended kSynodicMonthDays = 29.530589L;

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

Extended LunarPhaseAngle(TDateTime instant)
{
    FloatingPointScope scope;
    const SunAndMoon p = PlacesAt(instant);
    const Extended elongation = p.moon.EclipticLongitude - p.sun.EclipticLongitude;
    // The Moon's geocentric elongation, the Sun's latitude taken as 0.
    const Extended psi = ArcCosRad(CosDeg(p.moon.EclipticLatitude) * CosDeg(elongation));
    const Extended i = std::atan((p.sun.Distance * std::sin(psi)) /
                                 (p.moon.Distance - p.sun.Distance * std::cos(psi)));
    Extended a = i * 180 / Pi;
    if (i < 0) a = a + 180;
    // More than half a turn east of the Sun, the Moon wanes.
    const Extended result = NormalizeDegrees(elongation) > 180 ? -a : a;
    scope.Check();
    return result;
}

Extended LunarLitFraction(TDateTime instant)
{
    return (CosDeg(LunarPhaseAngle(instant)) + 1) / 2;
}

Extended LunarAgeDays(TDateTime instant)
{
    FloatingPointScope scope;
    const SunAndMoon p = PlacesAt(instant);
    const Extended result =
        NormalizeDegrees(p.moon.EclipticLongitude - p.sun.EclipticLongitude) / 360 * kSynodicMonthDays;
    scope.Check();
    return result;
}

}  // namespace astro

#pragma once

#include "astro/rise_set.h"
#include "astro/types.h"

namespace astro::detail {

// The standard altitude of the event kind, degrees; moonParallax() gives the
// Moon's horizontal parallax, asked only for the Moon's rising and setting.
template <typename MoonParallax>
Extended StandardAltitude(bool sun, RiseSetEvent event, MoonParallax moonParallax)
{
    constexpr Extended SunStandardAltitude = -0.8333L;
    constexpr Extended MoonAltitudeConstant = 17.0L / 30;  // 34 arc minutes of refraction
    switch (event) {
    case Rising:
    case Setting:
        if (sun) return SunStandardAltitude;
        return 0.7275L * moonParallax() - MoonAltitudeConstant;
    case CivilDawn:
    case CivilDusk: return -6;
    case NauticalDawn:
    case NauticalDusk: return -12;
    case AstronomicalDawn:
    case AstronomicalDusk: return -18;
    case Transit: break;
    }
    return 0;
}

// The working values of one rising, setting and transit computation.
struct PassContext {
    Extended h0;              // standard altitude, degrees
    Extended Theta0;          // Greenwich sidereal time at 00:00 UT of the day
    Extended Latitude;        // north positive
    Extended Longitude;       // west positive
    Extended Alpha[3];        // right ascensions at 00:00 UT (read as TT) of the day
                              // before, the day, the day after
    Extended Delta[3];        // declinations at the same instants
};

// The correction to the day fraction m: kind 0 for the transit, 1 and 2 for
// the rising and the setting; any other kind gives 0.
Extended PassCorrection(const PassContext& context, int kind, Extended m);

// (sin h0 - sin phi sin delta) / (cos phi cos delta) at the day's place;
// raises the division's error when the denominator is 0.
Extended HourAngleCosine(const PassContext& context);

// The corrected day fractions of the transit, the rising and the setting.
struct PassFractions {
    Extended Transit, Rising, Setting;
};

// From the working values: the hour angle at h0, the three day fractions
// reduced to [0, 1), and one correction of each. Raises E_NoRiseSet when the
// body stays above or below h0 all day.
PassFractions SolvePass(const PassContext& context);


}  // namespace astro::detail

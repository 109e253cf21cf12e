#pragma once

#include "astro/types.h"

namespace astro::detail {

// The working values of one rising, setting and transit computation.
struct PassContext {
    Extended h0;              // standard altitude, degrees
    Extended Theta0;          // Greenwich sidereal time at 00:00 of the day
    Extended Latitude;        // north positive
    Extended Longitude;       // west positive
    Extended Alpha[3];        // right ascensions at the day before, the day, the day after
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

// The same for a cosine of the hour angle within (-1, 1); with shift -1 the
// rising and setting estimates are moved a day back before their correction.
PassFractions SolvePassAt(const PassContext& context, Extended cosH0, int shift = 0);

// The corrected day fraction of the transit alone, which needs no hour angle.
Extended TransitFraction(const PassContext& context);

}  // namespace astro::detail

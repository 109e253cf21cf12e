#pragma once

#include "astro/types.h"

namespace astro {

// Terrestrial (dynamical) time minus universal time, in seconds, for a
// decimal year (2000.5 is mid-2000): the observed yearly values from 1973 to
// 2027, linearly between them; before, the polynomial expressions of Espenak
// and Meeus (Five Millennium Canon of Solar Eclipses, 2006, no correction for
// another lunar secular acceleration); after, a curve that leaves the last
// value with its slope and merges into their long-term parabola by 2150. The
// pieces are blended where they meet, so that Delta T never jumps.
Extended DeltaTSeconds(Extended decimalYear);

// The universal instant of an instant given in dynamical time.
TDateTime UniversalFromDynamical(TDateTime dynamical);

// The dynamical instant of an instant given in universal time.
TDateTime DynamicalFromUniversal(TDateTime universal);

}  // namespace astro

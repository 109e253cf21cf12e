#pragma once

#include "astro/types.h"

namespace astro {

// Terrestrial (dynamical) time minus universal time, in seconds, for a
// decimal year (2000.5 is mid-2000), from the polynomial expressions of
// Espenak and Meeus (Five Millennium Canon of Solar Eclipses, 2006), with no
// correction for another lunar secular acceleration.
Extended DeltaTSeconds(Extended decimalYear);

// The universal instant of an instant given in dynamical time.
TDateTime UniversalFromDynamical(TDateTime dynamical);

}  // namespace astro

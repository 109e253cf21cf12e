#pragma once

#include "astro/types.h"

namespace astro {

// Apparent sidereal time at Greenwich, degrees in [0, 360).
Extended GreenwichSiderealTime(TDateTime t);

}  // namespace astro

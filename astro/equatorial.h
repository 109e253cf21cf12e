#pragma once

#include "astro/types.h"

namespace astro {

// Adds the nutation to the ecliptic longitude (reduced to one turn) and
// writes right ascension and declination; t is the position's own instant,
// in dynamical time as SolarPosition and LunarPosition take it.
void EclipticToEquatorial(SkyPosition& position, TDateTime t);

}  // namespace astro

#pragma once

#include "astro/types.h"

namespace astro {

// Nutation in longitude dpsi and true obliquity of the ecliptic eps, degrees,
// at t in dynamical time. They change so slowly that a universal instant
// (GreenwichSiderealTime passes one) gives the same to far under an arc second.
void NutationAndObliquity(Extended& dpsi, Extended& eps, TDateTime t);

}  // namespace astro

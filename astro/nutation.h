#pragma once

#include "astro/types.h"

namespace astro {

// Nutation in longitude dpsi and true obliquity of the ecliptic eps, degrees.
void NutationAndObliquity(Extended& dpsi, Extended& eps, TDateTime t);

}  // namespace astro

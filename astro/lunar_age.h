#pragma once

#include "astro/types.h"

namespace astro {

// Signed phase angle in (-180, 180): near 0 at full moon, near +-180 at new
// moon, negative while the Moon wanes.
Extended LunarPhaseAngle(TDateTime instant);

// Illuminated fraction of the disk, 0 to 1.
Extended LunarLitFraction(TDateTime instant);

// Elongation in longitude expressed in days of a mean lunation, [0, 29.530589).
Extended LunarAgeDays(TDateTime instant);

}  // namespace astro

#pragma once

#include "astro/types.h"

namespace astro {

// The Moon's apparent geocentric place; HorizontalParallax is left as it was.
void LunarPosition(SkyPosition& position, TDateTime t);

// The Moon's distance from the Earth's centre in km.
Extended LunarDistanceKm(TDateTime t);

}  // namespace astro

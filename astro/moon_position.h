#pragma once

#include "astro/types.h"

namespace astro {

// The Moon's apparent geocentric place at t, in dynamical time: t is the
// theory's time argument as it is, no Delta T is added (BodyTrack adds it to
// a universal instant first). HorizontalParallax is left as it was.
void LunarPosition(SkyPosition& position, TDateTime t);

// The Moon's distance from the Earth's centre in km, at t in dynamical time.
Extended LunarDistanceKm(TDateTime t);

}  // namespace astro

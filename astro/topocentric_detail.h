#pragma once

#include "astro/types.h"

namespace astro::detail {

// TopocentricCorrection with the Moon's distance at t already known (in km),
// as LunarDistanceKm(t) gives it: a caller that has just computed the lunar
// position for t need not compute it a second time.
void TopocentricCorrectionAtDistance(SkyPosition& position, TDateTime t, Extended latitude,
                                     Extended longitude, Extended height, Extended distanceKm);

}  // namespace astro::detail

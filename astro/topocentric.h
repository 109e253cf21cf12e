#pragma once

#include "astro/types.h"

namespace astro {

// Turns the Moon's geocentric right ascension and declination into the place
// seen from the site (latitude north positive, longitude west positive,
// height in metres) and records the horizontal parallax.
void TopocentricCorrection(SkyPosition& position, TDateTime t, Extended latitude,
                           Extended longitude, Extended height);

}  // namespace astro

#pragma once

#include "astro/earth_series.h"

namespace astro {

// The Earth's radius vector with every term of VSOP87D (997 of them), for the
// instants where the abridged selection is too coarse: the least distance,
// whose curve is so flat that its tens of small terms move it by minutes.
extern const EarthSeriesTable EarthRadiusFullTerms;

}  // namespace astro

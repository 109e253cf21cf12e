#pragma once

#include <array>
#include <span>

#include "astro/vsop.h"

namespace astro {

// One series per power of time (0 to 5); an empty span has no stored series.
using EarthSeriesTable = std::array<std::span<const VSOPTerm>, 6>;

extern const EarthSeriesTable EarthLongitudeTerms;
extern const EarthSeriesTable EarthLatitudeTerms;
extern const EarthSeriesTable EarthRadiusTerms;

}  // namespace astro

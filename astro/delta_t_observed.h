#pragma once

#include <span>

#include "astro/types.h"

namespace astro::detail {

// Delta T in seconds at 00:00 UT on 1 January of each year from
// FirstObservedYear to LastObservedYear, one value a year: from the Earth orientation data of
// the International Earth Rotation and Reference Systems Service, the last
// two years as the service predicted them in January 2026.
inline constexpr int FirstObservedYear = 1973;
inline constexpr int LastObservedYear = 2027;
extern const std::span<const Extended> ObservedDeltaT;

}  // namespace astro::detail

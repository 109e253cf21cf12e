#pragma once

#include <array>
#include <cstdint>

namespace astro {

inline constexpr int kLunarTermRows = 60;

// Multipliers of D, M, M' and F for each row.
using LunarMultipliers = std::array<std::array<std::int8_t, 4>, kLunarTermRows>;
// l: sine coefficient of the longitude (1e-6 degree); r: cosine coefficient of the distance (1e-3 km).
using LunarLongitudeDistanceCoefficients = std::array<std::array<std::int32_t, 2>, kLunarTermRows>;
// b: sine coefficient of the latitude (1e-6 degree).
using LunarLatitudeCoefficients = std::array<std::int32_t, kLunarTermRows>;

extern const LunarMultipliers LunarLongitudeDistanceMultipliers;
extern const LunarLongitudeDistanceCoefficients LunarLongitudeDistanceTerms;
extern const LunarMultipliers LunarLatitudeMultipliers;
extern const LunarLatitudeCoefficients LunarLatitudeTerms;

}  // namespace astro

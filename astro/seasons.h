#pragma once

#include <cstdint>

#include "astro/types.h"

namespace astro {

enum Season : std::uint8_t {
    Winter = 0,  // December solstice at the end of the year
    Spring = 1,
    Summer = 2,
    Autumn = 3,
};

// b - a reduced to (-180, 180].
Extended LongitudeDifference(Extended a, Extended b);

// The instant within the year at which the Sun's apparent longitude is 15 n
// degrees, in dynamical time: it is where SolarPosition, which takes its
// argument as dynamical time, gives that longitude (callers show it with
// UniversalFromDynamical).
TDateTime SolarLongitudeInstant(int year, std::uint8_t n);

// The equinox or solstice of the year, in dynamical time, or 0 for a value
// that names no season.
TDateTime SeasonStartTime(int year, Season season);

}  // namespace astro

#pragma once

#include "astro/types.h"

namespace astro {

// The Earth's distance from the Sun and how fast it changes.
struct EarthDistance {
    Extended Au = 0;             // astronomical units
    Extended PerDay = 0;         // au per day
    Extended PerDaySquared = 0;  // au per day, per day
};

// The distance at an instant of dynamical time, summed over the full radius
// series of VSOP87D, with its first two derivatives from the same terms.
EarthDistance EarthSunDistance(TDateTime t);

}  // namespace astro

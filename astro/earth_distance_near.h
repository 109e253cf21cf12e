#pragma once

#include <array>
#include <vector>

#include "astro/earth_distance.h"
#include "astro/types.h"

namespace astro {

// The Earth's distance from the Sun at instants near one, from a single
// summation of the full radius series there: each series of a power of time
// is kept with its derivatives at that instant, and carried to another
// instant by its Taylor series, each term as far as its frequency needs.
// A search for the least distance asks for the distance a few times within
// a day or so, and each summation of the 997 terms costs as much as the
// search's other work together. Within Reach of the instant the values are
// EarthSunDistance's to 1e-16 au and the rates to 1e-17 au a day (a Newton
// step to a nanosecond); farther it sums the series.
class EarthDistanceNear {
public:
    explicit EarthDistanceNear(TDateTime near);  // dynamical time, as EarthSunDistance
    EarthDistance At(TDateTime t) const;

    static constexpr Extended Reach = 1.5L;  // days

private:
    Extended tau_;  // of the instant summed at, Julian millennia since J2000
    // For each power of time, the derivatives of its series in tau at tau_:
    // the value first.
    std::array<std::vector<Extended>, 6> derivatives_;
};

}  // namespace astro

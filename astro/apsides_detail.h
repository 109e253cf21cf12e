#pragma once

#include "astro/types.h"

namespace astro::detail {

// The mean apsis of anomalistic month k (an integer for a perigee, plus 0.5
// for an apogee), a Julian Ephemeris Day (dynamical time), and its arguments
// in degrees, not reduced.
struct ApsisArguments {
    Extended JDE, T, D, M, F;
};

ApsisArguments LunarApsisArguments(Extended k);

// The periodic correction to the mean instant, in days.
Extended LunarApsisCorrection(bool apogee, const ApsisArguments& arguments);

// The mean perihelion of anomalistic year k of the Earth-Moon barycentre (an
// integer k, plus 0.5 for an aphelion), a Julian Ephemeris Day.
Extended EarthMeanApsis(Extended k);

// The periodic correction from the barycentre's mean instant to the Earth's,
// in days: good to several hours.
Extended EarthApsisCorrection(bool aphelion, Extended k);

// The instant, in dynamical time, at which the Earth's distance from the Sun
// in the full radius series is least (or greatest) near the instant given.
TDateTime EarthDistanceExtremum(TDateTime near);

// The same search on the series summed once, near the instant given
// (EarthDistanceNear): the same instant to a microsecond.
TDateTime EarthDistanceExtremumFromOneSummation(TDateTime near);

}  // namespace astro::detail

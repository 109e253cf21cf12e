#pragma once

namespace astro {

// All astronomical arithmetic runs in the x87's 80-bit extended precision.
using Extended = long double;

// Days since 1899-12-30 00:00; the fraction is the time of day. The number
// carries no time scale of its own: every header says of each instant
// whether it is universal time (UT, the Earth's rotation, which sidereal time
// and the clocks follow), dynamical time (TT = UT + Delta T, see delta_t.h,
// the even time of the theories of motion) or a reading of a local clock.
// Delta T is about a minute today and hours in antiquity: taking one scale
// for the other misplaces the Moon by half an arc minute today, and an event
// by seconds.
using TDateTime = double;

// Where the Sun or the Moon stands. Angles in degrees, distance in km.
struct SkyPosition {
    Extended EclipticLongitude = 0;   // apparent, nutation included, [0, 360)
    Extended EclipticLatitude = 0;
    Extended Distance = 0;            // from the Earth's centre
    Extended RightAscension = 0;      // in (-90, 270): not reduced to one turn
    Extended Declination = 0;
    Extended HorizontalParallax = 0;  // written only by TopocentricCorrection
};

}  // namespace astro

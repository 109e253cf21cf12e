#pragma once

namespace astro {

// All astronomical arithmetic runs in the x87's 80-bit extended precision.
using Extended = long double;

// Days since 1899-12-30 00:00; the fraction is the time of day.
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

#pragma once

#include "astro/types.h"

namespace astro {

// Turns the Moon's geocentric right ascension and declination into the place
// seen from the site (latitude north positive, longitude west positive,
// height in metres) and records the horizontal parallax. t is universal
// time, for the sidereal time that gives the hour angle; the Moon's distance
// is taken afresh at the same t read as dynamical time, which Delta T moves
// by a few km, nothing the parallax shows.
void TopocentricCorrection(SkyPosition& position, TDateTime t, Extended latitude,
                           Extended longitude, Extended height);

// The Moon's horizontal parallax, degrees, at its distance from the Earth's
// centre in km.
Extended HorizontalParallaxDegrees(Extended distanceKm);

}  // namespace astro

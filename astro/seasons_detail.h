#pragma once

#include <cstdint>

#include "astro/types.h"

namespace astro::detail {

// The first estimate of the instant at which the Sun's longitude is 15 n
// degrees: 1 January of the year plus 80 days plus n twenty-fourths of the
// tropical year; the corrections that start from it read it as dynamical
// time.
TDateTime SolarLongitudeEstimate(int year, std::uint8_t n);

// The Sun's apparent longitude at t, degrees; t in whatever scale the
// function reads it (dynamical time for SolarPosition's).
using LongitudeAt = Extended (*)(TDateTime t);

// Corrects the estimate by 58 days times the sine of the remaining difference
// until the longitude is within 3e-10 degree of the target. Where the instants
// cannot resolve that, a correction that leads back to an instant already
// tried, or the 32nd correction, ends the search at the closest instant tried.
// The estimate and the result are in the scale the longitude function reads.
TDateTime CorrectToLongitude(TDateTime estimate, Extended target, LongitudeAt longitude);

}  // namespace astro::detail

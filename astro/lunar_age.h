#pragma once

#include "astro/types.h"

namespace astro {

// Each instant is dynamical time: it goes unchanged to SolarPosition and
// LunarPosition. The almanac and the Moon's picture ask about a reading of
// the local clock (a date's 00:00, or the time now) as it is, so the Moon they
// show is the one at that reading taken as dynamical time: the zone's offset
// less Delta T away from the moment the clock shows it.

// Signed phase angle in (-180, 180): near 0 at full moon, near +-180 at new
// moon, negative while the Moon wanes.
Extended LunarPhaseAngle(TDateTime instant);

// Illuminated fraction of the disk, 0 to 1.
Extended LunarLitFraction(TDateTime instant);

// Elongation in longitude expressed in days of a mean lunation, [0, 29.530589).
Extended LunarAgeDays(TDateTime instant);

// The same from the places at the instant, as SolarPosition and LunarPosition
// give them, for a caller that already has them.
Extended LunarPhaseAngle(const SkyPosition& sun, const SkyPosition& moon);
Extended LunarLitFraction(const SkyPosition& sun, const SkyPosition& moon);
Extended LunarAgeDays(const SkyPosition& sun, const SkyPosition& moon);

}  // namespace astro

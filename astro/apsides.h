#pragma once

#include "astro/types.h"

namespace astro {

// Every instant returned is dynamical time, as the series (in Julian
// Ephemeris Days) and the Earth's radius series give it; callers show it with
// UniversalFromDynamical. A date that only chooses the month or the year may
// be in either scale; one that bounds a search is compared as dynamical time.

// The apogee (or perigee) of the anomalistic month chosen from the date.
TDateTime LunarApsisInstant(bool apogee, TDateTime date);

// The first lunar apogee at or after the date, both dynamical time.
TDateTime LunarApogeeAfter(TDateTime date);

// The Earth's perihelion (or aphelion) of the anomalistic year chosen from the date.
TDateTime EarthPerihelionInstant(bool aphelion, TDateTime date);

// The first perihelion of the Earth at or after the date, both dynamical time.
TDateTime EarthPerihelionAfter(TDateTime date);

// EarthPerihelionAfter with the least distance sought on the radius series
// summed once near the corrected instant instead of at every step: the same
// instant to a microsecond (to its last bits, where they are coarser), sooner.
TDateTime EarthPerihelionAfterFromOneSummation(TDateTime date);

}  // namespace astro

#pragma once

#include "astro/types.h"

namespace astro {

// The apogee (or perigee) of the anomalistic month chosen from the date.
TDateTime LunarApsisInstant(bool apogee, TDateTime date);

// The first lunar apogee at or after the date.
TDateTime LunarApogeeAfter(TDateTime date);

// The Earth's perihelion (or aphelion) of the anomalistic year chosen from the date.
TDateTime EarthPerihelionInstant(bool aphelion, TDateTime date);

// The first perihelion of the Earth at or after the date.
TDateTime EarthPerihelionAfter(TDateTime date);

}  // namespace astro

#pragma once

#include "astro/types.h"

namespace astro {

// The Sun's apparent place at t, in dynamical time: t is the theory's time
// argument as it is, no Delta T is added (BodyTrack adds it to a universal
// instant first). HorizontalParallax is left as it was.
void SolarPosition(SkyPosition& position, TDateTime t);

}  // namespace astro

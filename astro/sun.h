#pragma once

#include "astro/types.h"

namespace astro {

// The Sun's apparent place; HorizontalParallax is left as it was.
void SolarPosition(SkyPosition& position, TDateTime t);

}  // namespace astro

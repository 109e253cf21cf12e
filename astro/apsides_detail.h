#pragma once

#include "astro/types.h"

namespace astro::detail {

// The mean apsis of anomalistic month k (an integer for a perigee, plus 0.5
// for an apogee) and its arguments in degrees, not reduced.
struct ApsisArguments {
    Extended JDE, T, D, M, F;
};

ApsisArguments LunarApsisArguments(Extended k);

// The periodic correction to the mean instant, in days.
Extended LunarApsisCorrection(bool apogee, const ApsisArguments& arguments);

}  // namespace astro::detail

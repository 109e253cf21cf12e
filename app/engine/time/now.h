#pragma once

#include "astro/types.h"

namespace veltrano {

// The present as a universal instant, to the millisecond of the system clock.
astro::TDateTime UniversalNow();

}  // namespace veltrano

#pragma once

#include "astro/types.h"

namespace mooncomp {

// The current date and time on the computer's clock, as days since
// 1899-12-30 00:00.
astro::TDateTime LocalNow();

}  // namespace mooncomp

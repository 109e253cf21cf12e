#pragma once

#include <string>

#include "astro/types.h"

namespace veltrano {

// ISO 8601 texts of an instant, to the millisecond:
// "2024-01-11T06:36:13.250Z" for a universal instant,
std::string IsoUtc(astro::TDateTime universal);
// "2024-01-11T07:36:13.250+01:00" for the same instant as the zone's clock
// read it ("+00:19:32" for an offset of old with seconds),
std::string IsoLocal(astro::TDateTime universal, astro::TDateTime clock);

// "2024-01-11T11:57:42.000" for an instant of no zone (dynamical time as computed).
std::string IsoPlain(astro::TDateTime t);

}  // namespace veltrano

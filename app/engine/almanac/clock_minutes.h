#pragma once

#include <cstdint>

#include "app/engine/time/zone_rule.h"
#include "astro/types.h"

namespace veltrano {

// A local clock reading with the seconds dropped.
struct HourMinute {
    std::uint16_t Hour = 0;    // 0-23
    std::uint16_t Minute = 0;  // 0-59
};

// The whole hours and minutes of a reading of the zone's clock, rounded to
// the millisecond.
HourMinute ClockReading(astro::TDateTime local);

// The whole minute that the zone's clock reads at a universal instant (its
// seconds dropped), counted in universal time: the reading less the zone's
// offset then. The minutes between two such minutes are real time, also
// across a change of the clocks, and equal to the difference of the two
// clock readings on any other day. Counted from 1899-12-30 00:00, as a
// TDateTime counts days.
long long UniversalClockMinute(astro::TDateTime universal, const ZoneRuleSource& zone);

// The universal instant at which the zone's clock reads the whole minute it
// reads at a universal instant: to the second also where the zone's offset
// has seconds, as a local mean time of old.
astro::TDateTime UniversalOfClockMinute(astro::TDateTime universal, const ZoneRuleSource& zone);

}  // namespace veltrano

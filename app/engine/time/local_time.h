#pragma once

#include "app/engine/time/zone_rule.h"
#include "astro/types.h"

namespace veltrano {

// The TDateTime of 0001-01-01 00:00 and of 9999-12-31 00:00: the first and
// the last day a date can hold.
inline constexpr astro::TDateTime FirstDateTime = -693593.0;
inline constexpr astro::TDateTime LastDateTime = 2958465.0;

// The universal instant as local clock time, with the offset the zone's
// clock showed (or will show) then. Without a readable zone the instant is
// taken as local time already (UTC).
astro::TDateTime UtcToLocal(astro::TDateTime universal, const ZoneRuleSource& zone);

// The universal instant that the zone's clock reads as local. A reading that
// the clock skips (the hour lost in spring) is taken on the offset before
// the change, a reading it shows twice as the earlier of the two.
astro::TDateTime UniversalFromLocal(astro::TDateTime local, const ZoneRuleSource& zone);

// Whether the zone's clock ever shows the local date D (its 00:00): the day
// may be 23 or 25 hours long, or missing altogether where the clocks jumped
// over it (Pacific/Apia, 30 December 2011).
bool LocalDateExists(astro::TDateTime D, const ZoneRuleSource& zone);

}  // namespace veltrano

#pragma once

#include "app/engine/zone_rule.h"
#include "astro/types.h"

namespace veltrano {

// The TDateTime of 0001-01-01 00:00, what the transitions give when there is
// no rule to read (or the rule has no daylight saving).
inline constexpr astro::TDateTime NoTransition = -693593.0;
// The TDateTime of 9999-12-31 00:00, the last day a date can hold.
inline constexpr astro::TDateTime LastDateTime = 2958465.0;

// The universal instant as local clock time, daylight saving included: from
// the daylight transition, included, to the standard one, excluded (from the
// instant the clocks go back, they show standard time). Without a readable
// rule the instant is taken as local time already (UTC).
astro::TDateTime UtcToLocal(astro::TDateTime universal, const ZoneRuleSource& zone);

// The universal instant that the zone's clock reads as local. A reading that
// the clock skips (the hour lost in spring) is taken on the offset before
// the change, a reading it shows twice as the earlier of the two.
astro::TDateTime UniversalFromLocal(astro::TDateTime local, const ZoneRuleSource& zone);

// The local clock instant at which standard time begins in the calendar year
// of the argument (a daylight-time clock reading).
astro::TDateTime StandardTransition(astro::TDateTime inYear, const ZoneRuleSource& zone);

// The local clock instant at which daylight time begins in the calendar year
// of the argument (a standard-time clock reading).
astro::TDateTime DaylightTransition(astro::TDateTime inYear, const ZoneRuleSource& zone);

}  // namespace veltrano

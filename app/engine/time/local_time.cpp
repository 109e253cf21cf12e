#include "app/engine/time/local_time.h"

#include <algorithm>
#include <cmath>


namespace veltrano {

astro::TDateTime UtcToLocal(astro::TDateTime universal, const ZoneRuleSource& zone)
{
    const std::optional<ZoneRule> rule = zone.ReadRule();
    if (!rule) return universal;  // unreadable zone: universal time is shown
    return universal + rule->OffsetSecondsAt(universal) / 86400.0;
}

astro::TDateTime UniversalFromLocal(astro::TDateTime local, const ZoneRuleSource& zone)
{
    const std::optional<ZoneRule> rule = zone.ReadRule();
    if (!rule) return local;
    // Offsets stay well within a day, and a zone never changes its clock
    // twice within two days: the offsets a day before and a day after the
    // reading are the only candidates (within the days a date can hold: at
    // either end there is no change to find).
    const auto offset = [&](astro::TDateTime universal) {
        return rule->OffsetSecondsAt(std::clamp(universal, FirstDateTime, LastDateTime)) / 86400.0;
    };
    const double before = offset(local - 1);
    const astro::TDateTime earlier = local - before;
    if (offset(earlier) == before) return earlier;
    const double after = offset(local + 1);
    const astro::TDateTime later = local - after;
    if (offset(later) == after) return later;
    return earlier;  // a skipped reading
}

bool LocalDateExists(astro::TDateTime D, const ZoneRuleSource& zone)
{
    // The instant its 00:00 would be on the clock reads the next day when
    // the clocks jumped over the whole day.
    const auto milliseconds = [](astro::TDateTime t) { return std::llround(t * 86400000.0); };
    return milliseconds(UtcToLocal(UniversalFromLocal(D, zone), zone)) < milliseconds(D + 1);
}

}  // namespace veltrano

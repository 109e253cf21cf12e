/*
 * Both conversions read the zone's clock once, cut that reading to its whole minute, then take off
 * the offset found at the same instant.
 */
#include "app/engine/almanac/clock_minutes.h"

#include <cmath>

#include "app/engine/time/date_time_fields.h"
#include "app/engine/time/local_time.h"

namespace veltrano {

HourMinute ClockReading(astro::TDateTime local)
{
    const DateTimeFields f = DecodeDateTime(local);
    return HourMinute{static_cast<std::uint16_t>(f.Hour), static_cast<std::uint16_t>(f.Minute)};
}

long long UniversalClockMinute(astro::TDateTime universal, const ZoneRuleSource& zone)
{
    const astro::TDateTime local = UtcToLocal(universal, zone);
    return WholeMinutes(local) - std::llround((local - universal) * 1440);
}

astro::TDateTime UniversalOfClockMinute(astro::TDateTime universal, const ZoneRuleSource& zone)
{
    const astro::TDateTime local = UtcToLocal(universal, zone);
    // Working in seconds keeps an offset of 49 min 56 s as 2996; rounded to 50 minutes it would
    // put the result 4 s off.
    const long long seconds = WholeMinutes(local) * 60 - std::llround((local - universal) * 86400);
    return static_cast<astro::TDateTime>(seconds) / 86400;
}

}  // namespace veltrano

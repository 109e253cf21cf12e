/*
 * Turns instants into clock minutes and minute counts into text.
 */
#include "app/engine/day_lengths.h"

#include <cmath>

#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"

namespace veltrano {

HourMinute ClockReading(astro::TDateTime local)
{
    const DateTimeFields f = DecodeDateTime(local);
    return HourMinute{static_cast<std::uint16_t>(f.Hour), static_cast<std::uint16_t>(f.Minute)};
}

long long UniversalClockMinute(astro::TDateTime universal, const ZoneRuleSource& zone)
{
    const astro::TDateTime local = UtcToLocal(universal, zone);
    // The difference is in days, and rounding it to whole minutes absorbs floating-point error: an
    // hour ahead is 1/24, giving 60 to subtract.
    return WholeMinutes(local) - std::llround((local - universal) * 1440);
}

QString LengthText(std::int32_t minutes)
{
    // Nothing is padded: 125 gives 2 and 5, so "2h 5m".
    const std::int32_t hours = minutes / 60;
    return QString::number(hours) + QStringLiteral("h ") + QString::number(minutes - 60 * hours) +
           QStringLiteral("m");
}

}  // namespace veltrano

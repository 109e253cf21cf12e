#include "app/engine/day_lengths.h"

#include "app/engine/date_time_fields.h"

namespace veltrano {

HourMinute ClockReading(astro::TDateTime local)
{
    const DateTimeFields f = DecodeDateTime(local);
    return HourMinute{static_cast<std::uint16_t>(f.Hour), static_cast<std::uint16_t>(f.Minute)};
}

DayNightMinutes DayNightLengths(HourMinute rise, HourMinute set, HourMinute nextRise)
{
    DayNightMinutes lengths;
    lengths.Day = (set.Hour - rise.Hour) * 60 + set.Minute - rise.Minute;
    lengths.Night = (24 - set.Hour + nextRise.Hour) * 60 + nextRise.Minute - set.Minute;
    return lengths;
}

QString LengthText(std::int32_t minutes)
{
    const std::int32_t hours = minutes / 60;
    return QString::number(hours) + QStringLiteral("h ") + QString::number(minutes - 60 * hours) +
           QStringLiteral("m");
}

}  // namespace veltrano

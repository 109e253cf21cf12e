#pragma once

#include <cstdint>

#include <QString>

#include "astro/types.h"

namespace veltrano {

// A local clock reading with the seconds dropped.
struct HourMinute {
    std::uint16_t Hour = 0;    // 0-23
    std::uint16_t Minute = 0;  // 0-59
};

// The whole hours and minutes of an instant rounded to the millisecond.
HourMinute ClockReading(astro::TDateTime local);

// Day and night in whole minutes from clock readings: sunrise to sunset, and
// sunset to the next day's sunrise. A sunset read before sunrise gives a
// negative day.
struct DayNightMinutes {
    std::int32_t Day = 0;
    std::int32_t Night = 0;
};
DayNightMinutes DayNightLengths(HourMinute rise, HourMinute set, HourMinute nextRise);

// "10h 34m"; hours and minutes truncated toward zero ("-1h -30m").
QString LengthText(std::int32_t minutes);

}  // namespace veltrano

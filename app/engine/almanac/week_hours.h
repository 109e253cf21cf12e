#pragma once

#include <array>
#include <functional>

#include "app/engine/almanac/planetary_hours.h"
#include "astro/types.h"

namespace veltrano {

// The planetary hours of the week (Monday to Sunday) around a date.
struct WeekHours {
    astro::TDateTime monday = 0;  // the local date, 00:00 on the zone's clock
    std::array<DayHours, 7> days;
    bool operator==(const WeekHours&) const = default;
};

// The week (Monday to Sunday) of calendarDate, a local date (see MondayOf),
// each day's hours as hoursOf gives them for its local date at 00:00.
WeekHours WeekAround(astro::TDateTime calendarDate, const std::function<DayHours(astro::TDateTime)>& hoursOf);

}  // namespace veltrano

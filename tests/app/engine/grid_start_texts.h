#pragma once

#include <vector>

#include <QString>

#include "app/engine/almanac/almanac.h"
#include "app/engine/text/hour_texts.h"
#include "astro/calendar.h"

namespace veltrano {

// The start of each of a day's hours as the week's grid shows it ("07:36"),
// the day put in a week's first column.
inline std::vector<QString> GridStartTexts(const DayHourList& hours)
{
    WeekHours week;
    week.monday = astro::EncodeDate(2024, 10, 7);
    week.days[0].hours = hours;
    const TextGrid grid = WeekHoursGrid(week, week.monday);
    std::vector<QString> starts;
    for (std::size_t i = 0; i < hours.size(); ++i) starts.push_back(grid.Cell(1, static_cast<int>(i) + 1).left(5));
    return starts;
}

}  // namespace veltrano

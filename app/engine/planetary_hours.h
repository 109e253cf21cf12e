#pragma once

#include <array>

#include <QString>

#include "app/engine/day_lengths.h"

namespace veltrano {

inline constexpr int PlanetaryHoursPerDay = 24;

// The start of each planetary hour of a day as "HH:MM": twelve day hours
// from sunrise, then twelve night hours, the lengths accumulated exactly and
// rounded (halves to even) only for display; past midnight the hour starts
// from 00 again.
std::array<QString, PlanetaryHoursPerDay> HourStartTexts(HourMinute first, double dayHourMinutes,
                                                         double nightHourMinutes);

}  // namespace veltrano

#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "app/engine/day_lengths.h"

namespace veltrano {

inline constexpr int PlanetaryHoursPerDay = 24;

// One planetary hour of a day, its bounds in minutes since the day's local
// midnight as the week grid accumulates them (past midnight they go beyond 1440).
struct PlanetaryHour {
    int Number = 0;            // 1-12 by day from sunrise, 13-24 by night
    std::uint8_t Planet = 0;   // index into PlanetNames
    double StartMinutes = 0;
    double EndMinutes = 0;
    bool Daytime() const { return Number <= 12; }
};

// The 24 hours of a day: twelve of dayHourMinutes from the first hour's start
// (sunrise, seconds dropped), then twelve of nightHourMinutes, the planets
// following their cycle from the weekday's ruler.
std::array<PlanetaryHour, PlanetaryHoursPerDay> PlanetaryHoursOfDay(HourMinute first,
                                                                    double dayHourMinutes,
                                                                    double nightHourMinutes,
                                                                    std::uint8_t ruler);

// The start of each planetary hour of a day as "HH:MM": twelve day hours
// from sunrise, then twelve night hours, the lengths accumulated exactly and
// rounded (halves to even) only for display; past midnight the hour starts
// from 00 again.
std::array<QString, PlanetaryHoursPerDay> HourStartTexts(HourMinute first, double dayHourMinutes,
                                                         double nightHourMinutes);

}  // namespace veltrano

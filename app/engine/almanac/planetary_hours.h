#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QDate>

#include "app/engine/almanac/missing_reason.h"
#include "app/engine/almanac/clock_minutes.h"
#include "app/engine/time/zone_rule.h"
#include "astro/types.h"

namespace veltrano {

inline constexpr int PlanetaryHoursPerDay = 24;

// One planetary hour of a day.
struct PlanetaryHour {
    int Number = 0;            // 1-12 by day from sunrise, 13-24 by night
    std::uint8_t Planet = 0;   // index into PlanetNames
    astro::TDateTime Start = 0;  // universal
    astro::TDateTime End = 0;    // universal: the next hour's start
    astro::TDateTime ClockStart = 0;  // the zone's clock at the start
    astro::TDateTime ClockEnd = 0;    // and at the end
    // The zone's clock at the start, in minutes since the day's midnight
    // (beyond 1440 past midnight), before rounding for display.
    double ClockStartMinutes = 0;
    // And at the end, read the same way: the next hour's start to the bit.
    double ClockEndMinutes = 0;
    bool Daytime() const { return Number <= 12; }
    bool operator==(const PlanetaryHour&) const = default;
};

// A day's hours in order: all 24, or the twelve day hours alone where the
// night after them does not end.
using DayHourList = std::vector<PlanetaryHour>;

// What a day's hours are built from: its sunrise on the clock with the
// seconds dropped, that minute as a universal instant, and the lengths of
// one day hour and one night hour in minutes of real time (none where the
// night does not end).
struct HoursBasis {
    HourMinute FirstHourStart;
    astro::TDateTime FirstHourInstant = 0;
    double DayHourMinutes = 0;
    std::optional<double> NightHourMinutes;
};

// The hours of a day: twelve of DayHourMinutes from the first hour's start,
// then, where the night ends, twelve of NightHourMinutes, the planets
// following their cycle from the weekday's ruler. Each start is read on the zone's clock at its
// own instant, so the clock readings jump with the clocks at night.
DayHourList PlanetaryHoursOfDay(const HoursBasis& basis, std::uint8_t ruler,
                                const ZoneRuleSource& zone);

// A clock reading in minutes since a midnight as the hours show it: rounded
// to the minute (halves to even) only for display; past midnight the hour
// starts from 0 again. Every text of an hour's start or end goes through it,
// so that an instant shown twice reads the same minute.
HourMinute ShownClockMinute(double clockMinutes);

// The planetary hours of one day, and why it has none (no sunrise, or no
// sunset after it) or only its day hours (no sunrise after that sunset).
struct DayHours {
    QDate date;
    std::optional<DayHourList> hours;
    std::optional<MissingReason> missing;
    bool operator==(const DayHours&) const = default;
};

}  // namespace veltrano

// The planetary hours of a day from its sunrise and its hours' lengths.
#include <cmath>

#include "app/engine/almanac/planetary_hours.h"
#include "app/engine/time/local_time.h"
#include "app/engine/almanac/planetary_tables.h"

namespace veltrano {

DayHourList PlanetaryHoursOfDay(const HoursBasis& basis, std::uint8_t ruler,
                                const ZoneRuleSource& zone)
{
    // The zone's offset in whole minutes: the clock's reading less the universal instant.
    const auto offset = [](astro::TDateTime universal, astro::TDateTime local) {
        return static_cast<double>(std::llround((local - universal) * 1440));
    };
    const double first = 60.0 * basis.FirstHourStart.Hour + basis.FirstHourStart.Minute;
    const double firstOffset = offset(basis.FirstHourInstant, UtcToLocal(basis.FirstHourInstant, zone));
    const auto instant = [&](double minutes) {
        return basis.FirstHourInstant + (minutes - first) / 1440;
    };

    const int count = basis.NightHourMinutes ? PlanetaryHoursPerDay : PlanetaryHoursPerDay / 2;
    DayHourList hours(static_cast<std::size_t>(count));
    double t = first;  // minutes since midnight on the clock of the first hour
    std::uint8_t planet = ruler;
    for (int r = 1; r <= count; ++r) {
        PlanetaryHour& hour = hours[static_cast<std::size_t>(r - 1)];
        hour.Number = r;
        hour.Planet = planet;
        // Each reading of the clock at its own instant, which jumps with the clocks at night.
        hour.Start = instant(t);
        hour.ClockStart = UtcToLocal(hour.Start, zone);
        hour.ClockStartMinutes = t + (offset(hour.Start, hour.ClockStart) - firstOffset);
        t += r <= 12 ? basis.DayHourMinutes : *basis.NightHourMinutes;
        hour.End = instant(t);
        hour.ClockEnd = UtcToLocal(hour.End, zone);
        hour.ClockEndMinutes = t + (offset(hour.End, hour.ClockEnd) - firstOffset);
        planet = static_cast<std::uint8_t>((planet + 1) % PlanetNames.size());
    }
    return hours;
}

HourMinute ShownClockMinute(double clockMinutes)
{
    // The minutes come from the hour before it wraps past midnight, as many
    // times as the clock passed it: once at night, twice where the clocks
    // jumped over the next date.
    const int h = static_cast<int>(std::nearbyint(clockMinutes)) / 60;
    const int m = static_cast<int>(std::nearbyint(clockMinutes - 60.0 * h));
    return {static_cast<std::uint16_t>(h % 24), static_cast<std::uint16_t>(m)};
}

}  // namespace veltrano

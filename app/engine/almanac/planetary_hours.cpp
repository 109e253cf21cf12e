// The planetary hours of a day from its sunrise and its hours' lengths.
#include <cmath>

#include "app/engine/almanac/planetary_hours.h"
#include "app/engine/time/local_time.h"
#include "app/engine/almanac/planetary_tables.h"

namespace veltrano {

DayHourList PlanetaryHoursOfDay(const HoursBasis& basis, std::uint8_t ruler,
                                const ZoneRuleSource& zone)
{
    // The zone's offset in whole minutes at a universal instant.
    const auto offset = [&](astro::TDateTime universal) {
        return static_cast<double>(std::llround((UtcToLocal(universal, zone) - universal) * 1440));
    };
    const double first = 60.0 * basis.FirstHourStart.Hour + basis.FirstHourStart.Minute;
    const double firstOffset = offset(basis.FirstHourInstant);
    const auto instant = [&](double minutes) {
        return basis.FirstHourInstant + (minutes - first) / 1440;
    };
    // The clock at the instant of t, which jumps with the clocks at night.
    const auto clock = [&](double minutes) { return minutes + (offset(instant(minutes)) - firstOffset); };

    const int count = basis.NightHourMinutes ? PlanetaryHoursPerDay : PlanetaryHoursPerDay / 2;
    DayHourList hours(static_cast<std::size_t>(count));
    double t = first;  // minutes since midnight on the clock of the first hour
    std::uint8_t planet = ruler;
    for (int r = 1; r <= count; ++r) {
        PlanetaryHour& hour = hours[static_cast<std::size_t>(r - 1)];
        hour.Number = r;
        hour.Planet = planet;
        hour.Start = instant(t);
        hour.ClockStartMinutes = clock(t);
        t += r <= 12 ? basis.DayHourMinutes : *basis.NightHourMinutes;
        hour.End = instant(t);
        hour.ClockEndMinutes = clock(t);
        planet = static_cast<std::uint8_t>((planet + 1) % PlanetNames.size());
    }
    return hours;
}

HourMinute ShownClockMinute(double clockMinutes)
{
    // The minutes come from the hour before it wraps past midnight.
    int h = static_cast<int>(std::nearbyint(clockMinutes)) / 60;
    const int m = static_cast<int>(std::nearbyint(clockMinutes - 60.0 * h));
    if (h > 23) h -= 24;
    return {static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(m)};
}

}  // namespace veltrano

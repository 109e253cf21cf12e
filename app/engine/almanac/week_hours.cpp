// The planetary hours of a day and of its week.
#include "app/engine/almanac/almanac.h"
#include "app/engine/almanac/planetary_tables.h"
#include "app/engine/time/date_time_fields.h"

namespace veltrano {

DayHours Almanac::PlanetaryHoursOf(astro::TDateTime D)
{
    const ZoneForCall zone(*this);
    const SunAndHours sun = SunOfDay(D);
    DayHours day;
    day.date = DateTimeToDate(D);
    if (sun.hoursMissing) {
        day.missing = sun.hoursMissing;
    } else {
        // A day whose night does not end has its day hours alone.
        day.missing = sun.sun.night.missing;
        day.hours = PlanetaryHoursOfDay(sun.basis, DayRulers[static_cast<std::size_t>(DayOfTheWeek(D) - 1)],
                                        *callZone_);
    }
    return day;
}

WeekHours WeekAround(astro::TDateTime calendarDate, const std::function<DayHours(astro::TDateTime)>& hoursOf)
{
    WeekHours week;
    week.monday = MondayOf(calendarDate);
    for (std::size_t i = 0; i < week.days.size(); ++i) week.days[i] = hoursOf(week.monday + static_cast<double>(i));
    return week;
}

WeekHours Almanac::Week(astro::TDateTime calendarDate)
{
    const ZoneForCall zone(*this);
    return WeekAround(calendarDate, [this](astro::TDateTime D) { return PlanetaryHoursOf(D); });
}

}  // namespace veltrano

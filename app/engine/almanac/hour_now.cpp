/*
 * Lays the planetary hours of three consecutive local dates end to end and scans them for the one
 * holding the instant. The scan relies on that list being in time order, and stops at the first
 * hour that has not yet ended.
 */
#include "app/engine/almanac/hour_now.h"

#include <cmath>
#include <vector>

#include "app/engine/time/date_time_fields.h"
#include "app/engine/time/local_time.h"

namespace veltrano {

namespace {

long long Milliseconds(astro::TDateTime t)
{
    return std::llround(t * 86400000.0);
}

}  // namespace

QDate LocalDateOf(astro::TDateTime universal, const ZoneRuleSource& zone)
{
    // Rounding comes before the floor because a midnight computed a hair low would otherwise fall
    // on the previous date.
    const double milliseconds = std::round(UtcToLocal(universal, zone) * 86400000.0);
    return DateTimeToDate(std::floor(milliseconds / 86400000.0));
}

HoursNow FindHoursNow(const HoursOfDate& hoursOf, astro::TDateTime universal,
                      const ZoneRuleSource& zone)
{
    HoursNow now;
    now.instant = universal;
    const long long at = Milliseconds(universal);
    const QDate today = LocalDateOf(universal, zone);

    // The hours of the days around the local date, in order: a day's night
    // hours run into the next date.
    std::vector<HourInForce> hours;
    std::optional<MissingReason> missingBefore, missingToday;
    for (int offset = -1; offset <= 1; ++offset) {
        const DayHours day = hoursOf(today.addDays(offset));
        if (offset == -1) missingBefore = day.missing;
        if (offset == 0) missingToday = day.missing;
        if (!day.hours) continue;
        for (const PlanetaryHour& hour : *day.hours) hours.push_back({day.date, hour});
    }
    for (std::size_t i = 0; i < hours.size(); ++i) {
        // Earlier hours have all ended by now, so a later start means the instant lies in a gap:
        // next is set and current stays empty.
        if (Milliseconds(hours[i].hour.Start) > at) {
            now.next = hours[i];
            break;
        }
        if (at < Milliseconds(hours[i].hour.End)) {
            now.current = hours[i];
            if (i + 1 < hours.size()) now.next = hours[i + 1];
            break;
        }
    }
    // Today's reason goes first; yesterday's serves when the gap is a night of its that has no
    // hours.
    if (!now.current) now.missing = missingToday ? missingToday : missingBefore;
    return now;
}

}  // namespace veltrano

#pragma once

#include <functional>
#include <optional>

#include <QDate>

#include "app/engine/almanac/planetary_hours.h"

namespace veltrano {

// A planetary hour and the day whose sunrise began its cycle.
struct HourInForce {
    QDate date;
    PlanetaryHour hour;
};

// The hour in progress at an instant and the one after it; nothing where the
// day has no hours (the Sun does not rise, or does not set after rising),
// with the reason.
struct HoursNow {
    astro::TDateTime instant = 0;  // universal
    std::optional<HourInForce> current;
    std::optional<HourInForce> next;
    std::optional<MissingReason> missing;
};

// The local date at the universal instant, to the millisecond as instants
// are written: 23:00:00.000 universal is midnight in Rome, not a day before.
QDate LocalDateOf(astro::TDateTime universal, const ZoneRuleSource& zone);

// The planetary hours of a local date.
using HoursOfDate = std::function<DayHours(const QDate&)>;

// The hours in force at a universal instant, from the hours of the local
// dates around it. Instants are compared in whole milliseconds, as they are
// written: an instant equal to an hour's end belongs to the next hour,
// whether it was written in universal or in local time.
HoursNow FindHoursNow(const HoursOfDate& hoursOf, astro::TDateTime universal,
                      const ZoneRuleSource& zone);

}  // namespace veltrano

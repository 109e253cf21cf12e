/*
 * Computes the days of one run and gathers each in a CollectedAlmanac: Day takes the record, then
 * its texts, then on request the week. A recorded stop or a failure in the week becomes the day's
 * error text, beside whatever was already collected. Hours keeps its results by Julian day, so
 * neighbouring days share them.
 */
#include "app/cli/almanac_run.h"

#include "app/engine/text/error_text.h"
#include "app/engine/time/date_time_fields.h"

namespace veltrano {

AlmanacRun::AlmanacRun(const Site& site, const LocaleFormats& formats, const ZoneRuleSource& zone)
    : formats_(formats), almanac_(zone)
{
    almanac_.site = site;
}

CollectedAlmanac AlmanacRun::Day(const QDate& date, Extras extras)
{
    CollectedAlmanac day;
    day.date = date;
    const astro::TDateTime D = DateToDateTime(date);
    // Whatever the steps reached is kept, also when a later one fails.
    day.record = almanac_.ComputeDay(D);
    day.texts = FormatDay(day.record, formats_);
    // A stopped day gets no week.
    if (day.record.stop) {
        day.error = ErrorBoxText(StopText(day.record, *day.record.stop, formats_));
        return day;
    }
    try {
        if (extras.weekGrid || extras.weekData) {
            // Each day's hours are computed once a run, for the seven days that show its week.
            const WeekHours& week = day.week.emplace(
                WeekAround(D, [this](astro::TDateTime weekday) { return Hours(DateTimeToDate(weekday)); }));
            if (extras.weekGrid) {
                day.hoursGrid = WeekHoursGrid(week, D);
                day.propertiesGrid = PropertiesGrid(week.monday, D);
            }
        }
    } catch (const std::exception& e) {
        day.error = ErrorBoxText(QString::fromUtf8(e.what()));
    }
    return day;
}

// The reference stays good while the run lives: a std::map does not move its elements when others
// are added.
const DayHours& AlmanacRun::Hours(const QDate& date)
{
    const auto known = hours_.find(date.toJulianDay());
    if (known != hours_.end()) return known->second;
    return hours_.emplace(date.toJulianDay(), almanac_.PlanetaryHoursOf(DateToDateTime(date))).first->second;
}

}  // namespace veltrano

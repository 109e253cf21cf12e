#include "app/cli/almanac_run.h"

#include "app/engine/text/error_text.h"
#include "app/engine/time/date_time_fields.h"

namespace veltrano {

AlmanacRun::AlmanacRun(const Site& site, const LocaleFormats& formats, const ZoneRuleSource& zone)
    : formats_(formats), almanac_(formats, zone)
{
    almanac_.site = site;
}

CollectedAlmanac AlmanacRun::Day(const QDate& date, Extras extras)
{
    CollectedAlmanac day;
    day.date = date;
    const astro::TDateTime D = DateToDateTime(date);
    try {
        // Whatever the steps reached is kept, also when a later one fails.
        try {
            almanac_.ComputeDay(D, day.record);
        } catch (...) {
            day.texts = FormatDay(day.record, formats_);
            throw;
        }
        day.texts = FormatDay(day.record, formats_);
        if (extras.weekGrid || extras.weekData) {
            WeekHours& week = day.week.emplace();
            week.monday = MondayOf(D);
            for (std::size_t i = 0; i < week.days.size(); ++i)
                week.days[i] = Hours(DateTimeToDate(week.monday).addDays(static_cast<qint64>(i)));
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

const DayHours& AlmanacRun::Hours(const QDate& date)
{
    const auto known = hours_.find(date.toJulianDay());
    if (known != hours_.end()) return known->second;
    return hours_.emplace(date.toJulianDay(), almanac_.PlanetaryHoursOf(DateToDateTime(date))).first->second;
}

}  // namespace veltrano

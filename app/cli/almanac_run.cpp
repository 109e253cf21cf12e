#include "app/cli/almanac_run.h"

#include "app/cli/twilight_events.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/error_text.h"
#include "astro/lunar_age.h"
#include "astro/moon_position.h"
#include "astro/sun.h"

namespace veltrano {

AlmanacRun::AlmanacRun(const Site& site, const LocaleFormats& formats, const ZoneRuleSource& zone)
    : formats_(formats), almanac_(view_, formats, zone)
{
    almanac_.site = site;
}

CollectedAlmanac AlmanacRun::Day(const QDate& date, Extras extras)
{
    CollectedAlmanac day;
    day.date = date;
    view_.target = &day;
    try {
        FullDay(day);
        const astro::TDateTime D = DateToDateTime(date);
        if (extras.weekGrid) {
            almanac_.FillProperties();
            almanac_.FillPlanetaryHours(D);
        }
        if (extras.weekData) {
            const QDate monday = date.addDays(1 - DayOfTheWeek(D));
            for (int i = 0; i < 7; ++i) day.week.push_back(Hours(monday.addDays(i)));
        }
    } catch (const std::exception& e) {
        day.error = ErrorBoxText(QString::fromUtf8(e.what()));
    }
    view_.target = nullptr;
    return day;
}

void AlmanacRun::FullDay(CollectedAlmanac& day)
{
    // Whatever the steps reached is kept, also when a later one fails.
    const auto collect = [&] {
        if (almanac_.sharedValuesKnown) {
            day.DayHourMinutes = almanac_.DayHourMinutes;
            if (!almanac_.nightHoursMissing) day.NightHourMinutes = almanac_.NightHourMinutes;
        }
        if (day.moonDate) {
            // The numbers behind the texts, from one pair of places.
            astro::SkyPosition sun, moon;
            astro::SolarPosition(sun, *day.moonDate);
            astro::LunarPosition(moon, *day.moonDate);
            day.moon = MoonNumbers{static_cast<double>(astro::LunarLitFraction(sun, moon) * 100),
                                   static_cast<double>(astro::LunarAgeDays(sun, moon)),
                                   static_cast<double>(astro::LunarPhaseAngle(sun, moon))};
        }
        for (const auto& [label, others] : day.otherCrossings) {
            std::vector<QString>& texts = day.otherCrossingTexts[label];
            texts.clear();
            for (const ClockedEvent& other : others) texts.push_back(FormatLongTime(other.local, formats_));
        }
        if (day.twilights) {
            for (std::size_t i = 0; i < TwilightEvents.size(); ++i) {
                const ClockedEvent& event = EventOf(*day.twilights, TwilightEvents[i]);
                if (!event.missing) day.twilightTexts[i] = FormatLongTime(event.local, formats_);
            }
        }
    };
    try {
        almanac_.UpdateAlmanac(true, DateToDateTime(day.date));
    } catch (...) {
        collect();
        throw;
    }
    collect();
}

const DayHours& AlmanacRun::Hours(const QDate& date)
{
    const auto known = hours_.find(date.toJulianDay());
    if (known != hours_.end()) return known->second;
    return hours_.emplace(date.toJulianDay(), almanac_.PlanetaryHoursOf(DateToDateTime(date))).first->second;
}

}  // namespace veltrano

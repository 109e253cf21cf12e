#include "app/engine/local_time.h"

#include <algorithm>
#include <cmath>

#include "app/engine/date_time_fields.h"
#include "astro/calendar.h"

namespace veltrano {

namespace {

// Minutes of offset as a fraction of a day: (-bias / 60) hours.
astro::Extended OffsetDays(std::int32_t bias)
{
    constexpr astro::Extended OneHour = static_cast<astro::Extended>(1) / 24;
    return (-static_cast<astro::Extended>(bias) / 60) * OneHour;
}

// The Sunday of week wDay (5 = the last) of wMonth in the year, at wHour:wMinute
// moved by shiftMinutes; the time is encoded in whole milliseconds, as a clock
// reading is.
astro::TDateTime TransitionInYear(int year, const TransitionDate& date, int shiftMinutes = 0)
{
    const astro::TDateTime first = astro::EncodeDate(year, date.wMonth, 1);
    const int weekday = DayOfTheWeek(first);  // Monday = 1 ... Sunday = 7
    const int firstSunday = 1 + (7 - weekday);
    int day = firstSunday + (date.wDay - 1) * 7;
    if (date.wDay == 5) {
        const int nextMonthYear = date.wMonth == 12 ? year + 1 : year;
        const int nextMonth = date.wMonth == 12 ? 1 : date.wMonth + 1;
        const auto monthLength =
            static_cast<int>(astro::EncodeDate(nextMonthYear, nextMonth, 1) - first);
        day = firstSunday + 28 <= monthLength ? firstSunday + 28 : firstSunday + 21;
    }
    const int minutes = date.wHour * 60 + date.wMinute + shiftMinutes;
    return astro::EncodeDate(year, date.wMonth, day) + minutes * 60000.0 / 86400000.0;
}

astro::TDateTime Transition(astro::TDateTime inYear, const ZoneRuleSource& zone,
                            TransitionDate ZoneRule::*which)
{
    const std::optional<ZoneRule> rule = zone.ReadRule();
    // A zone without daylight saving has no transition to compute either.
    if (!rule || rule->StandardDate.wMonth == 0) return NoTransition;
    return TransitionInYear(DecodeDateTime(inYear).Year, (*rule).*which);
}

long long WholeMilliseconds(astro::TDateTime t)
{
    return std::llround(t * 86400000.0);
}

}  // namespace

astro::TDateTime StandardTransition(astro::TDateTime inYear, const ZoneRuleSource& zone)
{
    return Transition(inYear, zone, &ZoneRule::StandardDate);
}

astro::TDateTime DaylightTransition(astro::TDateTime inYear, const ZoneRuleSource& zone)
{
    return Transition(inYear, zone, &ZoneRule::DaylightDate);
}

astro::TDateTime UtcToLocal(astro::TDateTime universal, const ZoneRuleSource& zone)
{
    const std::optional<ZoneRule> rule = zone.ReadRule();
    if (!rule) return universal;  // unreadable zone: universal time is shown
    const auto standard = static_cast<astro::TDateTime>(universal + OffsetDays(rule->Bias));
    if (rule->StandardDate.wMonth == 0) return standard;

    const int year = DecodeDateTime(standard).Year;
    // Clock readings in whole milliseconds, so that an instant on a
    // transition compares equal to it.
    const long long now = WholeMilliseconds(standard);
    const long long daylightStart = WholeMilliseconds(TransitionInYear(year, rule->DaylightDate));
    // The standard transition is read on the daylight clock: compare it on the
    // standard one, so that the hour after the clocks go back is standard time.
    const long long daylightEnd =
        WholeMilliseconds(TransitionInYear(year, rule->StandardDate, rule->DaylightBias));

    // Daylight time runs from its start, included, to its end, excluded: the
    // instant the clocks go back already reads standard time. Where it spans
    // the turn of the year (southern hemisphere) it runs from the start to
    // the year's end and from the year's beginning to the end.
    const bool daylight = daylightStart <= daylightEnd ? daylightStart <= now && now < daylightEnd
                                                       : now >= daylightStart || now < daylightEnd;
    return daylight ? static_cast<astro::TDateTime>(standard + OffsetDays(rule->DaylightBias))
                    : standard;
}

astro::TDateTime UniversalFromLocal(astro::TDateTime local, const ZoneRuleSource& zone)
{
    // A zone changes its offset at most twice a year: the offsets a day
    // before and a day after the reading are the only candidates (within the
    // days a date can hold: at either end there is no change to find).
    const auto offset = [&](astro::TDateTime universal) {
        universal = std::clamp(universal, NoTransition, LastDateTime);
        return UtcToLocal(universal, zone) - universal;
    };
    const astro::TDateTime earlier = local - offset(local - 1);
    if (std::fabs(offset(earlier) - offset(local - 1)) < 1e-9) return earlier;
    const astro::TDateTime later = local - offset(local + 1);
    if (std::fabs(offset(later) - offset(local + 1)) < 1e-9) return later;
    return earlier;  // a skipped reading
}

}  // namespace veltrano

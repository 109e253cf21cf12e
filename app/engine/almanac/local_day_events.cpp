/*
 * Picks one event of a kind from a day's lists, or explains its absence. The lists must be in
 * ascending time, since the first match is taken.
 */
#include "app/engine/almanac/local_day_events.h"

#include <vector>

namespace veltrano {

namespace {

using astro::TDateTime;

const std::vector<TDateTime>& Instants(PassEvent which, const astro::SpanEvents& day)
{
    switch (which) {
    case PassEvent::Rising: return day.Risings;
    case PassEvent::Setting: return day.Settings;
    case PassEvent::Transit: break;
    }
    return day.Transits;
}

}  // namespace

DayEvent FirstEvent(PassEvent which, const astro::SpanEvents& day)
{
    const std::vector<TDateTime>& instants = Instants(which, day);
    if (!instants.empty()) return {instants.front(), std::nullopt};
    // A single crossing, even the other way, rules out a body staying on one side, so AboveAtStart
    // decides only when both lists are empty.
    if (which == PassEvent::Transit || !day.Risings.empty() || !day.Settings.empty())
        return {0, MissingReason::NoneThisDay};
    return {0, day.AboveAtStart ? MissingReason::AlwaysAbove : MissingReason::AlwaysBelow};
}

DayEvent FirstEventAfter(PassEvent which, TDateTime after, const astro::SpanEvents& day,
                         const astro::SpanEvents& nextDay)
{
    for (const astro::SpanEvents* events : {&day, &nextDay}) {
        // The comparison is strict: an event exactly at the given instant is passed over.
        for (const TDateTime t : Instants(which, *events))
            if (t > after) return {t, std::nullopt};
    }
    return FirstEvent(which, nextDay);  // none there either: why
}

}  // namespace veltrano

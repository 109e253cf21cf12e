#include "app/engine/local_day_events.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrano {

namespace {

using astro::TDateTime;

// Two passes of neighbouring universal days that give instants closer than
// this give the same event twice: the same event's risings are a day apart.
constexpr TDateTime SameEvent = 0.1;

struct Candidate {
    TDateTime instant;
    TDateTime universalDay;  // of the pass that gave it
    bool OnItsOwnDay() const { return universalDay <= instant && instant < universalDay + 1; }
};

// The pass's events of the kind, in order.
void AddEvents(PassEvent which, const astro::DayPass& pass, TDateTime day, std::vector<Candidate>& to)
{
    if (which == PassEvent::Transit) {
        to.push_back({pass.Transit, day});
        return;
    }
    const bool rising = which == PassEvent::Rising;
    if (const std::optional<TDateTime> earlier = rising ? pass.EarlierRising : pass.EarlierSetting)
        to.push_back({*earlier, day});
    if (pass.crossing == astro::Crossing::Crosses) to.push_back({rising ? pass.Rising : pass.Setting, day});
}

MissingReason ReasonOf(astro::Crossing crossing)
{
    switch (crossing) {
    case astro::Crossing::AlwaysAbove: return MissingReason::AlwaysAbove;
    case astro::Crossing::AlwaysBelow: return MissingReason::AlwaysBelow;
    case astro::Crossing::Crosses: break;
    }
    return MissingReason::NoneThisDay;
}

}  // namespace

DayEvent FirstEventBetween(PassEvent which, TDateTime from, TDateTime to, const PassLookup& pass)
{
    // A pass's events fall within its universal day or a little beside it.
    std::vector<Candidate> candidates;
    for (TDateTime day = std::floor(from) - 1; day <= std::floor(to) + 1; day += 1)
        AddEvents(which, pass(day), day, candidates);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.instant < b.instant; });
    // Of one event given twice, the pass of the day it falls on computed it
    // from its own places.
    std::vector<Candidate> events;
    for (const Candidate& c : candidates) {
        if (!events.empty() && c.instant - events.back().instant < SameEvent) {
            if (!events.back().OnItsOwnDay() && c.OnItsOwnDay()) events.back() = c;
            continue;
        }
        events.push_back(c);
    }
    for (const Candidate& e : events) {
        if (from <= e.instant && e.instant < to) return {e.instant, std::nullopt};
    }
    // None within the span: where the body kept one side of the horizon on a
    // universal day that the span touches, that is why.
    if (which == PassEvent::Transit) return {0, MissingReason::NoneThisDay};  // a transit every day
    for (TDateTime day = std::floor(from); day < to; day += 1) {
        const astro::Crossing crossing = pass(day).crossing;
        if (crossing != astro::Crossing::Crosses) return {0, ReasonOf(crossing)};
    }
    return {0, MissingReason::NoneThisDay};
}

}  // namespace veltrano

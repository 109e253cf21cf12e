#pragma once

#include <optional>

#include "app/engine/almanac/missing_reason.h"
#include "astro/horizon_events.h"
#include "astro/types.h"

namespace veltrano {

// A rising, culmination or setting: its universal instant, or why it has none.
struct DayEvent {
    astro::TDateTime instant = 0;
    std::optional<MissingReason> missing;
};

enum class PassEvent { Rising, Transit, Setting };

// The first event of the kind among a local day's events, or why the day
// has none: the body keeps one side of the altitude the whole day through,
// or it crosses it that day the other way only (the Moon, about once a
// month), or, for a transit, the day has none (the Moon's day is longer).
DayEvent FirstEvent(PassEvent which, const astro::SpanEvents& day);

// The first event of the kind after a universal instant, among the events of
// two consecutive local days; when neither has one after it, why the later day
// has none.
DayEvent FirstEventAfter(PassEvent which, astro::TDateTime after, const astro::SpanEvents& day,
                         const astro::SpanEvents& nextDay);

}  // namespace veltrano

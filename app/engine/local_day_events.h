#pragma once

#include <functional>
#include <optional>

#include "app/engine/almanac_view.h"
#include "astro/rise_set.h"
#include "astro/types.h"

namespace veltrano {

// A rising, culmination or setting: its universal instant, or why it has none.
struct DayEvent {
    astro::TDateTime instant = 0;
    std::optional<MissingReason> missing;
};

enum class PassEvent { Rising, Transit, Setting };

// The pass of the universal day that begins at the whole day given.
using PassLookup = std::function<astro::DayPass(astro::TDateTime universalDay)>;

// The first event of the kind at or after `from` and before `to` (universal
// instants, a span of a day or two), chosen among the passes of the universal
// days that the span touches and the days beside them: a local day far from
// Greenwich takes its sunrise from the universal day before, and an event
// near 00:00 UT may come out of either day's pass. When none falls within
// the span: the side of the horizon that the body keeps on the universal day
// of the span's middle, or NoneThisDay where it crosses it on other days.
DayEvent FirstEventBetween(PassEvent which, astro::TDateTime from, astro::TDateTime to,
                           const PassLookup& pass);

}  // namespace veltrano

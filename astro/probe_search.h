#pragma once

#include "astro/errors.h"
#include "astro/fp_check.h"
#include "astro/types.h"

namespace astro::detail {

// The first event at or after the date, from a routine that gives the event
// of the cycle chosen from a probe date: the probes start firstStepBack days
// before the date and advance by step, shorter than the cycle, so that no
// event is passed over. A search needs three probes at most; a date that
// cannot resolve the steps (or is not a number) ends it with an error
// instead of a loop without end or a result that is no event. The date, the
// probes and the result are all in the scale the routine's events are in
// (dynamical time for the phases and the apsides).
template <typename Instant>
TDateTime FirstAtOrAfter(TDateTime date, TDateTime firstStepBack, TDateTime step, Instant instant)
{
    constexpr int kMaxProbes = 8;
    FloatingPointScope scope;
    TDateTime probe = date - firstStepBack;
    if (!(probe < date)) throw E_OutOfAlgorithmRange("No TDateTime possible");
    TDateTime result = probe;
    for (int probes = 0; result < date; ++probes) {
        if (probes == kMaxProbes) throw E_OutOfAlgorithmRange("No TDateTime possible");
        result = instant(probe);
        probe = probe + step;
    }
    scope.Check();
    return RequireFinite(result);
}

}  // namespace astro::detail

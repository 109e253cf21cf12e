#pragma once

#include <cstdint>

#include "astro/types.h"

namespace astro {

enum TMoonPhase : std::uint8_t {
    NewMoon = 0,
    WaxingCrescent = 1,
    FirstQuarter = 2,
    WaxingGibbous = 3,
    FullMoon = 4,
    WaningGibbous = 5,
    LastQuarter = 6,
    WaningCrescent = 7,
};

// The mean phase of the lunation chosen from the date, and its arguments.
void PhaseArguments(TMoonPhase phase, TDateTime date, Extended& JDE, Extended& k, Extended& M,
                    Extended& MPrime, Extended& F, Extended& Omega, Extended& E);

// A principal phase (new moon, quarters, full moon) of the lunation chosen from the date.
TDateTime PrincipalPhaseInstant(TMoonPhase phase, TDateTime date);

// An intermediate phase near the date: when the lunar age is phase/8 of a mean lunation.
TDateTime IntermediatePhaseInstant(TMoonPhase phase, TDateTime date);

// One of the two above, or 0 for a value that names no phase.
TDateTime PhaseInstantNear(TMoonPhase phase, TDateTime date);

// The first instant of the phase at or after the date.
TDateTime LunarPhaseAfter(TMoonPhase phase, TDateTime date);

}  // namespace astro

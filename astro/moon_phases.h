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

// Every instant here, given or returned, is dynamical time: the phases come
// from series in Julian Ephemeris Days and from the places of SolarPosition
// and LunarPosition, and no Delta T is taken off (callers show them with
// UniversalFromDynamical). A date that only chooses the lunation may be in
// either scale; one that bounds a search is compared as dynamical time.

// The mean phase of the lunation chosen from the date, and its arguments:
// JDE is a Julian Ephemeris Day (dynamical time).
void PhaseArguments(TMoonPhase phase, TDateTime date, Extended& JDE, Extended& k, Extended& M,
                    Extended& MPrime, Extended& F, Extended& Omega, Extended& E);

// A principal phase (new moon, quarters, full moon) of the lunation chosen from the date.
TDateTime PrincipalPhaseInstant(TMoonPhase phase, TDateTime date);

// An intermediate phase near the date: when the lunar age is phase/8 of a
// mean lunation, found from the date as the first instant tried.
TDateTime IntermediatePhaseInstant(TMoonPhase phase, TDateTime date);

// One of the two above, or 0 for a value that names no phase.
TDateTime PhaseInstantNear(TMoonPhase phase, TDateTime date);

// The first instant of the phase at or after the date, both dynamical time: a
// universal date finds a phase up to Delta T before it.
TDateTime LunarPhaseAfter(TMoonPhase phase, TDateTime date);

}  // namespace astro

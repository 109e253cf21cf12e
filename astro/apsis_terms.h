#pragma once

#include <cstdint>
#include <span>

#include "astro/types.h"

namespace astro::detail {

// Multipliers of the Moon's mean elongation D, argument of latitude F and the
// Sun's mean anomaly M, in this order.
struct ApsisMultipliers {
    std::int8_t D, F, M;
};

// The constant coefficient in 0.0001 day and the coefficient of T in 0.00001 day.
struct ApsisCoefficients {
    std::int32_t Constant, PerCentury;
};

// One table of periodic terms of a lunar apsis: two parallel arrays.
struct ApsisTermTable {
    std::span<const ApsisMultipliers> Multipliers;
    std::span<const ApsisCoefficients> Coefficients;
};

extern const ApsisTermTable ApogeeTerms;
extern const ApsisTermTable PerigeeTerms;

// One periodic term of the Earth's perihelion and aphelion: the argument
// Phase + PerYear k in degrees, for anomalistic year k, and its coefficient in
// days for each kind. The mean formula is that of the Earth-Moon barycentre;
// the largest term, with the period of the synodic month, is the Earth's
// swing about that barycentre, the others come from Venus and Jupiter.
struct EarthApsisTerm {
    Extended Phase, PerYear, Perihelion, Aphelion;
};

extern const std::span<const EarthApsisTerm> EarthApsisTerms;

}  // namespace astro::detail

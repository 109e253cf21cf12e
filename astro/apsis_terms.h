#pragma once

#include <cstdint>
#include <span>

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

}  // namespace astro::detail

#pragma once

#include <concepts>
#include <cstdint>

#include "astro/types.h"

namespace astro {

// One periodic term A * cos(B + C * tau); the all-zero term ends a series.
struct VSOPTerm {
    Extended Amplitude;  // 1e-8 radian or 1e-8 au
    Extended Phase;      // radian
    Extended Frequency;  // radian per Julian millennium of dynamical time
};

// Evaluator of a VSOP87 planetary theory: it owns the time argument, the
// summation and the FK5 correction; a subclass supplies the terms.
class TVSOP {
public:
    virtual ~TVSOP() = default;

    // Term number index of the series of the given power (0 to 5); the
    // all-zero term past the end or for a power without a series.
    virtual VSOPTerm LongitudeTerm(std::int32_t index, std::int32_t power) const = 0;
    virtual VSOPTerm LatitudeTerm(std::int32_t index, std::int32_t power) const = 0;
    virtual VSOPTerm RadiusTerm(std::int32_t index, std::int32_t power) const = 0;

    using TermAccessor = VSOPTerm (TVSOP::*)(std::int32_t, std::int32_t) const;

    // The theory runs on dynamical time: the instant is TT, and tau counts
    // from 2000-01-01 12:00 TT.
    void SetInstant(TDateTime t);
    Extended MillenniaSinceJ2000() const;   // tau from 2000-01-01 12:00
    Extended SumSeries(TermAccessor accessor) const;
    Extended Longitude() const;             // radians
    Extended Latitude() const;              // radians
    Extended Radius() const;                // au
    void ConvertToFK5(Extended& L, Extended& B) const;  // radians, in place

    TDateTime Instant = 0;
};

// The Earth's terms: the abridged VSOP87D selection at full precision.
class TVSOPEarth final : public TVSOP {
public:
    VSOPTerm LongitudeTerm(std::int32_t index, std::int32_t power) const override;
    VSOPTerm LatitudeTerm(std::int32_t index, std::int32_t power) const override;
    VSOPTerm RadiusTerm(std::int32_t index, std::int32_t power) const override;
};

// Heliocentric L (degrees, [0, 360)), B (degrees) and R (au), FK5-corrected,
// from a freshly made evaluator of the given class, at t in dynamical time.
template <std::derived_from<TVSOP> Evaluator>
void VSOPHeliocentric(TDateTime t, Extended& L, Extended& B, Extended& R);

// The Earth's, at t in dynamical time.
void EarthHeliocentric(TDateTime t, Extended& L, Extended& B, Extended& R);

namespace detail {
void FinishHeliocentric(const TVSOP& evaluator, Extended& L, Extended& B, Extended& R);
}

template <std::derived_from<TVSOP> Evaluator>
void VSOPHeliocentric(TDateTime t, Extended& L, Extended& B, Extended& R)
{
    Evaluator evaluator;  // lives for this call only, whatever happens in it
    evaluator.SetInstant(t);
    detail::FinishHeliocentric(evaluator, L, B, R);
}

}  // namespace astro

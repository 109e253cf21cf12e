/*
 * Computes a planet's heliocentric longitude, latitude and radius by summing tables of cosine
 * terms, with the Earth's tables supplied here. SetInstant must come first, since every sum takes
 * its time argument from the stored Instant. SumSeries calls back through a member pointer to the
 * subclass's term method, which looks the term up by power and index. FinishHeliocentric then
 * applies the FK5 shift and turns radians into degrees.
 */
#include "astro/vsop.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/earth_series.h"
#include "astro/fp_check.h"

namespace astro {

namespace {

// Term number index of the series of the given power, or the all-zero term.
VSOPTerm TermOf(const EarthSeriesTable& table, std::int32_t index, std::int32_t power)
{
    if (power < 0 || power >= static_cast<std::int32_t>(table.size())) return {0, 0, 0};
    const auto& series = table[static_cast<std::size_t>(power)];
    if (index < 0 || static_cast<std::size_t>(index) >= series.size()) return {0, 0, 0};
    return series[static_cast<std::size_t>(index)];
}

// The FK5 constants, held in degrees: 0.09033" and 0.03916".
constexpr Extended kFK5LongitudeShift = 0.09033L / 3600;
constexpr Extended kFK5Tilt = 0.03916L / 3600;

}  // namespace

void TVSOP::SetInstant(TDateTime t) { Instant = t; }

Extended TVSOP::MillenniaSinceJ2000() const
{
    // 36526 is 2000-01-01 00:00 and the half day moves it to noon: 36526.5 gives 0, and 401776.5,
    // which is 365250 days later, gives 1.
    return ((static_cast<Extended>(Instant) - 36526) - 0.5L) / 365250;
}

Extended TVSOP::SumSeries(TermAccessor accessor) const
{
    // A series ends at its first term worth exactly nothing; with a NaN or
    // infinite time argument no term ever is, so such an instant is refused.
    const Extended tau = RequireFinite(MillenniaSinceJ2000());
    Extended S[6];
    for (std::int32_t p = 0; p < 6; ++p) {
        S[p] = 0;
        for (std::int32_t i = 0;; ++i) {
            const VSOPTerm term = (this->*accessor)(i, p);
            const Extended v = term.Amplitude * CosTermRad(term.Phase + term.Frequency * tau);
            S[p] += v;
            // A power without a series returns the zero term at index 0, so its sum stays 0.
            if (v == 0) break;
        }
    }
    // Nested multiplication gives S[p] the weight tau to the power p; 1e-8 brings the tables' unit
    // to radians or au.
    return (S[0] + tau * (S[1] + tau * (S[2] + tau * (S[3] + tau * (S[4] + tau * S[5]))))) * 1e-8L;
}

Extended TVSOP::Longitude() const { return SumSeries(&TVSOP::LongitudeTerm); }

Extended TVSOP::Latitude() const { return SumSeries(&TVSOP::LatitudeTerm); }

Extended TVSOP::Radius() const { return SumSeries(&TVSOP::RadiusTerm); }

void TVSOP::ConvertToFK5(Extended& L, Extended& B) const
{
    const Extended T = 10 * MillenniaSinceJ2000();
    // T is in centuries, hence the factor 10 above; at T = 1, L1 is L less 1.39731 degrees.
    const Extended L1 = L + T * DegToRad(-1.397L - 0.00031L * T);
    const Extended cosL1 = CosTermRad(L1);
    const Extended sinL1 = SinTermRad(L1);
    // Both shifts are computed before L or B changes, so each rests on the uncorrected pair.
    const Extended dL = -DegToRad(kFK5LongitudeShift) + DegToRad(kFK5Tilt) * (cosL1 + sinL1) * TanRad(B);
    const Extended dB = DegToRad(kFK5Tilt) * (cosL1 - sinL1);
    L = L + dL;
    B = B + dB;
}

VSOPTerm TVSOPEarth::LongitudeTerm(std::int32_t index, std::int32_t power) const
{
    return TermOf(EarthLongitudeTerms, index, power);
}

VSOPTerm TVSOPEarth::LatitudeTerm(std::int32_t index, std::int32_t power) const
{
    return TermOf(EarthLatitudeTerms, index, power);
}

VSOPTerm TVSOPEarth::RadiusTerm(std::int32_t index, std::int32_t power) const
{
    return TermOf(EarthRadiusTerms, index, power);
}

namespace detail {

void FinishHeliocentric(const TVSOP& evaluator, Extended& L, Extended& B, Extended& R)
{
    FloatingPointScope scope;
    R = evaluator.Radius();
    L = evaluator.Longitude();
    B = evaluator.Latitude();
    // Must precede the conversion to degrees, as it works in radians; normalizing afterwards keeps
    // a shifted L within one turn.
    evaluator.ConvertToFK5(L, B);
    L = NormalizeDegrees(RadToDeg(L));
    B = RadToDeg(B);
    scope.Check();
}

}  // namespace detail

void EarthHeliocentric(TDateTime t, Extended& L, Extended& B, Extended& R)
{
    VSOPHeliocentric<TVSOPEarth>(t, L, B, R);
}

}  // namespace astro

/*
 * Sums the radius series and its first two derivatives in one pass over the terms, then turns the
 * results from millennia into days.
 */
#include "astro/earth_distance.h"

#include <cstddef>

#include "astro/angles.h"
#include "astro/earth_radius_series.h"
#include "astro/fp_check.h"
#include "astro/vsop.h"

namespace astro {

namespace {

constexpr Extended kDaysPerMillennium = 365250;

}  // namespace

EarthDistance RadiusByPowers::Distance() const
{
    EarthDistance distance;
    distance.Au = value_ * 1e-8L;
    distance.PerDay = rate_ * 1e-8L / kDaysPerMillennium;
    // Each derivative in tau costs one division by the days in a millennium, so the second takes
    // the square.
    distance.PerDaySquared = curvature_ * 1e-8L / (kDaysPerMillennium * kDaysPerMillennium);
    return distance;
}

EarthDistance EarthSunDistance(TDateTime t)
{
    TVSOPEarth clock;  // only for its time argument
    clock.SetInstant(t);
    const Extended tau = RequireFinite(clock.MillenniaSinceJ2000());

    RadiusByPowers radius(tau);
    // Add needs the highest power first; testing before decrementing lets the unsigned p reach 0
    // and stop, so a size of 3 gives 2, 1, 0.
    for (std::size_t p = EarthRadiusFullTerms.size(); p-- > 0;) {
        Extended S = 0, dS = 0, d2S = 0;
        for (const VSOPTerm& term : EarthRadiusFullTerms[p]) {
            Extended sine, cosine;
            SinCosTermRad(term.Phase + term.Frequency * tau, sine, cosine);
            S += term.Amplitude * cosine;
            dS -= term.Amplitude * term.Frequency * sine;
            d2S -= term.Amplitude * term.Frequency * term.Frequency * cosine;
        }
        radius.Add(S, dS, d2S);
    }
    return radius.Distance();
}

}  // namespace astro

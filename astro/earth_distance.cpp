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

EarthDistance EarthSunDistance(TDateTime t)
{
    TVSOPEarth clock;  // only for its time argument
    clock.SetInstant(t);
    const Extended tau = RequireFinite(clock.MillenniaSinceJ2000());

    // R = sum over p of tau^p S(p), by Horner's rule, carried with its first
    // and second derivatives in tau: G = S(p) + tau G', whence
    // dG = dS(p) + G' + tau dG' and d2G = d2S(p) + 2 dG' + tau d2G'.
    Extended value = 0, rate = 0, curvature = 0;
    for (std::size_t p = EarthRadiusFullTerms.size(); p-- > 0;) {
        Extended S = 0, dS = 0, d2S = 0;
        for (const VSOPTerm& term : EarthRadiusFullTerms[p]) {
            Extended sine, cosine;
            SinCosTermRad(term.Phase + term.Frequency * tau, sine, cosine);
            S += term.Amplitude * cosine;
            dS -= term.Amplitude * term.Frequency * sine;
            d2S -= term.Amplitude * term.Frequency * term.Frequency * cosine;
        }
        curvature = d2S + 2 * rate + tau * curvature;
        rate = dS + value + tau * rate;
        value = S + tau * value;
    }
    EarthDistance distance;
    distance.Au = value * 1e-8L;
    distance.PerDay = rate * 1e-8L / kDaysPerMillennium;
    distance.PerDaySquared = curvature * 1e-8L / (kDaysPerMillennium * kDaysPerMillennium);
    return distance;
}

}  // namespace astro

#include "astro/earth_distance_near.h"

#include <cmath>
#include <cstddef>

#include "astro/angles.h"
#include "astro/earth_radius_series.h"
#include "astro/fp_check.h"
#include "astro/vsop.h"

namespace astro {

namespace {

constexpr Extended kDaysPerMillennium = 365250;

// Julian millennia since J2000 of a dynamical instant, as the series take it.
Extended MillenniaAt(TDateTime t)
{
    TVSOPEarth clock;
    clock.SetInstant(t);
    return RequireFinite(clock.MillenniaSinceJ2000());
}

// The term A cos(phase + f tau) moved h away is its Taylor series in f h:
// the orders past the one where A (f h)^k / k! falls under 1e-12 of the
// series' unit (1e-20 au, the rates a thousand times less) add nothing that
// an extended number shows in the distance or moves the least distance by.
int OrdersFor(const VSOPTerm& term)
{
    const Extended x = std::fabs(term.Frequency) * (EarthDistanceNear::Reach / kDaysPerMillennium);
    Extended size = std::fabs(term.Amplitude);
    int k = 0;
    while (size > 1e-12L) {
        ++k;
        size *= x / k;
    }
    return k;
}

// OrdersFor of every term, rounded up to carry the two rates past it, to a
// multiple of four: the same for every instant, found once.
const std::array<std::vector<unsigned char>, 6>& RateOrders()
{
    static const std::array<std::vector<unsigned char>, 6> orders = [] {
        std::array<std::vector<unsigned char>, 6> all;
        for (std::size_t p = 0; p < EarthRadiusFullTerms.size(); ++p)
            for (const VSOPTerm& term : EarthRadiusFullTerms[p])
                all[p].push_back(static_cast<unsigned char>((OrdersFor(term) + 1) / 4 * 4 + 4));
        return all;
    }();
    return orders;
}

}  // namespace

EarthDistanceNear::EarthDistanceNear(TDateTime near) : tau_(MillenniaAt(near))
{
    FloatingPointScope scope;
    for (std::size_t p = 0; p < EarthRadiusFullTerms.size(); ++p) {
        Extended value = 0;
        std::vector<double> rates;  // the first derivative first
        for (std::size_t i = 0; i < EarthRadiusFullTerms[p].size(); ++i) {
            const VSOPTerm& term = EarthRadiusFullTerms[p][i];
            const std::size_t orders = RateOrders()[p][i];
            if (rates.size() < orders) rates.resize(orders, 0);
            Extended sine, cosine;
            SinCosTermRad(term.Phase + term.Frequency * tau_, sine, cosine);
            value += term.Amplitude * cosine;
            // The derivatives of A cos(x) are A f^k times -sin, -cos, sin,
            // cos in turn. In double: the rates' digits past it are under
            // 1e-19 au a day, and the Newton steps they make under 1e-14 days.
            const double f = static_cast<double>(term.Frequency);
            const double s = static_cast<double>(sine), c = static_cast<double>(cosine);
            double scale = static_cast<double>(term.Amplitude) * f;
            for (std::size_t k = 0; k < orders; k += 4) {
                rates[k] -= scale * s;
                scale *= f;
                rates[k + 1] -= scale * c;
                scale *= f;
                rates[k + 2] += scale * s;
                scale *= f;
                rates[k + 3] += scale * c;
                scale *= f;
            }
        }
        derivatives_[p].assign(rates.begin(), rates.end());
        derivatives_[p].insert(derivatives_[p].begin(), value);
    }
    scope.Check();
}

EarthDistance EarthDistanceNear::At(TDateTime t) const
{
    const Extended tau = MillenniaAt(t);
    const Extended h = tau - tau_;
    if (!(std::fabs(h) * kDaysPerMillennium <= Reach)) return EarthSunDistance(t);

    // As EarthSunDistance sums them, from the series' values and rates at tau.
    RadiusByPowers radius(tau);
    for (std::size_t p = derivatives_.size(); p-- > 0;) {
        const std::vector<Extended>& d = derivatives_[p];
        Extended S = 0, dS = 0, d2S = 0;
        Extended power = 1;  // h^k / k!
        for (std::size_t k = 0; k < d.size(); ++k) {
            S += d[k] * power;
            if (k + 1 < d.size()) dS += d[k + 1] * power;
            if (k + 2 < d.size()) d2S += d[k + 2] * power;
            power *= h / static_cast<Extended>(k + 1);
        }
        radius.Add(S, dS, d2S);
    }
    return radius.Distance();
}

}  // namespace astro

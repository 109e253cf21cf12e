#pragma once

#include "astro/types.h"

namespace astro {

// The Earth's distance from the Sun and how fast it changes.
struct EarthDistance {
    Extended Au = 0;             // astronomical units
    Extended PerDay = 0;         // au per day
    Extended PerDaySquared = 0;  // au per day, per day
};

// The distance from the radius series summed one power of time at a time,
// from the highest power down: R = sum over p of tau^p S(p) by Horner's rule,
// carried with its first and second derivatives in tau: G = S(p) + tau G',
// whence dG = dS(p) + G' + tau dG' and d2G = d2S(p) + 2 dG' + tau d2G'.
class RadiusByPowers {
public:
    explicit RadiusByPowers(Extended tau) : tau_(tau) {}
    // The series of the next lower power, with its derivatives in tau.
    void Add(Extended S, Extended dS, Extended d2S)
    {
        curvature_ = d2S + 2 * rate_ + tau_ * curvature_;
        rate_ = dS + value_ + tau_ * rate_;
        value_ = S + tau_ * value_;
    }
    EarthDistance Distance() const;

private:
    Extended tau_;
    Extended value_ = 0, rate_ = 0, curvature_ = 0;
};

// The distance at an instant of dynamical time, summed over the full radius
// series of VSOP87D, with its first two derivatives from the same terms.
EarthDistance EarthSunDistance(TDateTime t);

}  // namespace astro

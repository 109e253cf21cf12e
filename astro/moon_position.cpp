/*
 * Sums periodic series for the Moon's distance, longitude and latitude, then turns the ecliptic
 * place into an equatorial one. Mean arguments, polynomials in the time since J2000, feed two
 * table passes: one for distance and longitude together, one for latitude. A few terms outside the
 * tables complete the two angles before the conversion. The distance-only function takes its
 * result from the same full computation.
 */
#include "astro/moon_position.h"

#include <cstdlib>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/equatorial.h"
#include "astro/fp_check.h"
#include "astro/moon_terms.h"

namespace astro {

namespace {

// Rows whose M multiplier is +-1 are scaled by E, +-2 by E squared: the
// eccentricity of the Earth's orbit shrinks over the centuries.
Extended EccentricityFactor(int mMultiplier, Extended E)
{
    // The sign of the multiplier belongs to the angle, not to the amplitude, so it is dropped. At
    // T = 1, E is about 0.997477, and a row with multiplier -2 is scaled by about 0.994960.
    switch (std::abs(mMultiplier)) {
    case 1: return E;
    case 2: return E * E;
    default: return 1;
    }
}

}  // namespace

void LunarPosition(SkyPosition& position, TDateTime t)
{
    FloatingPointScope scope;
    // Julian centuries of 36525 days from J2000: Julian day 2488070 gives T = 1.
    const Extended T = (DateTimeToJD(t) - 2451545) / 36525;

    // Mean arguments in degrees, not reduced: the degree functions reduce them.
    const Extended D = 297.8502042L +
        T * (445267.1115168L + T * (-0.0016300L + T * (1 / 545868.0L + T * (-1 / 113065000.0L))));
    const Extended M = 357.5291092L + T * (35999.0502909L + T * (-0.0001536L + T * (1 / 24490000.0L)));
    const Extended MPrime = 134.9634114L +
        T * (477198.8676313L + T * (0.0089970L + T * (1 / 69699.0L + T * (-1 / 14712000.0L))));
    const Extended F = 93.2720993L +
        T * (483202.0175273L + T * (-0.0034029L + T * (-1 / 3526000.0L + T * (1 / 863310000.0L))));
    const Extended LPrime = 218.3164591L +
        T * (481267.88134236L + T * (-0.0013268L + T * (1 / 538841.0L + T * (-1 / 65194000.0L))));
    const Extended A1 = 119.75L + 131.849L * T;
    const Extended A2 = 53.09L + 479264.29L * T;
    const Extended A3 = 313.45L + 481266.484L * T;
    const Extended E = 1 + T * (-0.002516L + T * (-0.0000074L));

    // Distance and longitude share their arguments: one reduction serves both
    // sums, each still added in row order.
    const AngleCombinations arguments{D, M, MPrime, F};
    Extended distanceSum = 0;
    Extended longitudeSum = 0;
    for (int row = 0; row < kLunarTermRows; ++row) {
        const auto& n = LunarLongitudeDistanceMultipliers[row];
        Extended sine, cosine;
        // The columns of n follow the order in which the arguments were built: D, M, M', F.
        // Reordering one without the other pairs multipliers with the wrong angles.
        arguments.SinCos(n.data(), sine, cosine);
        const Extended factor = EccentricityFactor(n[1], E);
        distanceSum += LunarLongitudeDistanceTerms[row][1] * cosine * factor;
        longitudeSum += LunarLongitudeDistanceTerms[row][0] * sine * factor;
    }
    // These arguments use A1, A2 or L', which have no table column; the terms are already in 1e-6
    // degree and take no factor E.
    longitudeSum += 3958 * SinDeg(A1) + 1962 * SinDeg(LPrime - F) + 318 * SinDeg(A2);

    Extended latitudeSum = 0;
    for (int row = 0; row < kLunarTermRows; ++row) {
        const auto& n = LunarLatitudeMultipliers[row];
        Extended sine, cosine;
        arguments.SinCos(n.data(), sine, cosine);
        latitudeSum += LunarLatitudeTerms[row] * sine * EccentricityFactor(n[1], E);
    }
    latitudeSum += -2235 * SinDeg(LPrime) + 382 * SinDeg(A3) + 175 * SinDeg(A1 - F) +
                   175 * SinDeg(A1 + F) + 127 * SinDeg(LPrime - MPrime) - 115 * SinDeg(LPrime + MPrime);

    // The sum is in thousandths of a km: -20000000 would give 385000.56 - 20000 = 365000.56 km.
    position.Distance = 385000.56L + distanceSum / 1000;
    position.EclipticLongitude = LPrime + longitudeSum / 1000000;  // reduced by the next step
    position.EclipticLatitude = latitudeSum / 1000000;
    EclipticToEquatorial(position, t);
    scope.Check();
}

// Costs as much as a full position; a caller that already holds the Moon's place can read its
// Distance instead.
Extended LunarDistanceKm(TDateTime t)
{
    SkyPosition position;
    LunarPosition(position, t);
    return position.Distance;
}

}  // namespace astro

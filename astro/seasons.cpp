#include "astro/seasons.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/fp_check.h"
#include "astro/seasons_detail.h"
#include "astro/sun.h"

namespace astro {

namespace {

constexpr Extended kTolerance = 0.0000000003L;  // degrees

// The corrections converge in three to seven steps; the cap is a last guard.
constexpr int kMaxCorrections = 32;

Extended ApparentSolarLongitude(TDateTime t)
{
    SkyPosition sun;
    SolarPosition(sun, t);
    return sun.EclipticLongitude;
}

}  // namespace

Extended LongitudeDifference(Extended a, Extended b)
{
    Extended d = NormalizeDegrees(b - a);
    if (d > 180) d -= 360;
    return d;
}

namespace detail {

TDateTime SolarLongitudeEstimate(int year, std::uint8_t n)
{
    // One twenty-fourth of the tropical year per step, from 22 March (21 in a
    // leap year), the estimate of the March equinox.
    const Extended offset = n * 15.218424583333333333L + 31 + 28 + 21;
    return static_cast<TDateTime>(EncodeDate(year, 1, 1) + offset);
}

TDateTime CorrectToLongitude(TDateTime estimate, Extended target, LongitudeAt longitude)
{
    TDateTime t = estimate;
    Extended lambda = longitude(t);
    Extended miss = std::fabs(LongitudeDifference(lambda, target));

    // Far from 1900 a TDateTime may not resolve the tolerance: the corrections
    // would then stall or cycle between neighbouring instants for ever.
    std::array<TDateTime, kMaxCorrections> tried;
    int count = 0;
    TDateTime closest = t;
    Extended closestMiss = miss;
    while (miss > kTolerance) {
        tried[count++] = t;
        const TDateTime next = static_cast<TDateTime>(t + 58 * SinDeg(target - lambda));
        if (count == kMaxCorrections ||
            std::find(tried.begin(), tried.begin() + count, next) != tried.begin() + count)
            return closest;
        t = next;
        lambda = longitude(t);
        miss = std::fabs(LongitudeDifference(lambda, target));
        if (miss < closestMiss) {
            closest = t;
            closestMiss = miss;
        }
    }
    return t;
}

}  // namespace detail

TDateTime SolarLongitudeInstant(int year, std::uint8_t n)
{
    const TDateTime estimate = detail::SolarLongitudeEstimate(year, n);
    FloatingPointScope scope;
    const TDateTime t =
        detail::CorrectToLongitude(estimate, 15 * static_cast<Extended>(n), ApparentSolarLongitude);
    scope.Check();
    return RequireFinite(t);
}

TDateTime SeasonStartTime(int year, Season season)
{
    switch (season) {
    case Winter: return SolarLongitudeInstant(year, 18);
    case Spring: return SolarLongitudeInstant(year, 0);
    case Summer: return SolarLongitudeInstant(year, 6);
    case Autumn: return SolarLongitudeInstant(year, 12);
    }
    return 0;
}

}  // namespace astro

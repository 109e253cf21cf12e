#include "astro/apsides.h"

#include <cmath>
#include <cstdint>
#include <cstddef>

#include "astro/angles.h"
#include "astro/apsides_detail.h"
#include "astro/apsis_terms.h"
#include "astro/calendar.h"
#include "astro/earth_distance.h"
#include "astro/earth_distance_near.h"
#include "astro/errors.h"
#include "astro/fp_check.h"
#include "astro/probe_search.h"

namespace astro {

namespace {

// Shorter than the anomalistic month (27.55454988 days): successive probes
// fall on the same month or the next, so no apogee is passed over. The
// month number grows by 0.98 per step.
constexpr TDateTime kApogeeProbeStep = 27;

// Shorter than the anomalistic year, for the same reason.
constexpr TDateTime kPerihelionProbeStep = 365.25;

// Further than the corrected instant of a perihelion ever is from the
// Earth's: a day at most over the whole calendar.
constexpr TDateTime kCorrectionBound = 3;

// The perihelion (or aphelion) of the anomalistic year chosen from the date,
// from the barycentre's mean instant and the correction to the Earth's.
TDateTime CorrectedEarthApsis(bool aphelion, TDateTime date)
{
    const std::int64_t year = std::llrint(((date - Epoch2000) / 365.25L - 0.01L) * 0.99997L);
    Extended k = static_cast<Extended>(year);
    if (aphelion) k += 0.5L;
    return JDToDateTime(detail::EarthMeanApsis(k) + detail::EarthApsisCorrection(aphelion, k));
}

}  // namespace

namespace detail {

ApsisArguments LunarApsisArguments(Extended k)
{
    const Extended T = k / 1325.55L;
    const Extended T2 = T * T;
    const Extended T3 = T2 * T;
    const Extended T4 = T3 * T;
    ApsisArguments a;
    a.T = T;
    a.JDE = 2451534.6698L + 27.55454988L * k - 0.0006886L * T2 - 0.000001098L * T3 +
            0.0000000052L * T4;
    a.D = 171.9179L + 335.9106046L * k - 0.010025L * T2 - 0.00001156L * T3 + 0.000000055L * T4;
    a.M = 347.3477L + 27.1577721L * k - 0.0008323L * T2 - 0.000001L * T3;
    a.F = 316.6109L + 364.5287911L * k - 0.0125131L * T2 - 0.0000148L * T3;
    return a;
}

Extended LunarApsisCorrection(bool apogee, const ApsisArguments& a)
{
    const ApsisTermTable& table = apogee ? ApogeeTerms : PerigeeTerms;
    Extended S = 0;
    for (std::size_t i = 0; i < table.Multipliers.size(); ++i) {
        const ApsisMultipliers& n = table.Multipliers[i];
        const ApsisCoefficients& c = table.Coefficients[i];
        const Extended coefficient =
            static_cast<Extended>(c.Constant) / 10000 + static_cast<Extended>(c.PerCentury) / 100000 * a.T;
        S += SinDeg(n.D * a.D + n.F * a.F + n.M * a.M) * coefficient;
    }
    return S;
}

Extended EarthMeanApsis(Extended k)
{
    return 2451547.507L + 365.2596358L * k + 0.0000000158L * (k * k);
}

Extended EarthApsisCorrection(bool aphelion, Extended k)
{
    Extended S = 0;
    for (const EarthApsisTerm& term : EarthApsisTerms)
        S += SinDeg(term.Phase + term.PerYear * k) * (aphelion ? term.Aphelion : term.Perihelion);
    return S;
}

namespace {

// Newton's method on the rate of the distance that distanceAt gives.
template <typename DistanceAt>
TDateTime NewtonToExtremum(TDateTime near, DistanceAt distanceAt)
{
    // The distance is so flat there (it moves by some 4e-9 au, 600 m, in the
    // hour either side) that the instant is sought where its rate vanishes,
    // by Newton's method on the rate, whose own rate the series gives too.
    // The Earth's monthly swing about the barycentre bends the curve but
    // never flattens it, so the steps shrink fast from an instant a day away:
    // a step of s days leaves about s * s / 20 (the monthly term's third
    // derivative over twice the second), so after one under kSettled the
    // instant is within a tenth of a second. Two steps do from the corrected
    // instant; the bound only ends the search for a date the arithmetic
    // cannot carry.
    constexpr Extended kSettled = 0.005;  // days: seven minutes
    constexpr int kMaxSteps = 8;
    Extended t = near;
    for (int steps = 0; steps < kMaxSteps; ++steps) {
        const EarthDistance distance = distanceAt(static_cast<TDateTime>(t));
        const Extended step = distance.PerDay / distance.PerDaySquared;
        t -= step;
        if (std::fabs(step) < kSettled) break;
    }
    return static_cast<TDateTime>(t);
}

}  // namespace

TDateTime EarthDistanceExtremum(TDateTime near)
{
    return NewtonToExtremum(near, EarthSunDistance);
}

TDateTime EarthDistanceExtremumFromOneSummation(TDateTime near)
{
    const EarthDistanceNear series(near);
    return NewtonToExtremum(near, [&](TDateTime t) { return series.At(t); });
}

}  // namespace detail

TDateTime LunarApsisInstant(bool apogee, TDateTime date)
{
    FloatingPointScope scope;
    const std::int64_t month = std::llrint(((date - Epoch1999) / 365.25L - 0.97L) * 13.2555L);
    Extended k = static_cast<Extended>(month);
    if (apogee) k += 0.5L;
    const detail::ApsisArguments arguments = detail::LunarApsisArguments(k);
    const TDateTime result =
        JDToDateTime(arguments.JDE + detail::LunarApsisCorrection(apogee, arguments));
    scope.Check();
    return RequireFinite(result);
}

TDateTime LunarApogeeAfter(TDateTime date)
{
    return detail::FirstAtOrAfter(date, 28, kApogeeProbeStep,
                          [](TDateTime probe) { return LunarApsisInstant(true, probe); });
}

TDateTime EarthPerihelionInstant(bool aphelion, TDateTime date)
{
    FloatingPointScope scope;
    // The corrected instant is hours from the Earth's; the full radius series
    // gives it to seconds.
    const TDateTime result = detail::EarthDistanceExtremum(CorrectedEarthApsis(aphelion, date));
    scope.Check();
    return RequireFinite(result);
}

namespace {

// The first perihelion at or after the date, the least distance found near
// the corrected instant by the extremum routine given.
TDateTime PerihelionAfter(TDateTime date, TDateTime (*extremum)(TDateTime near))
{
    // A probe whose corrected instant is days before the date cannot give the
    // answer, and is spared the search for the least distance.
    return detail::FirstAtOrAfter(date, kPerihelionProbeStep, kPerihelionProbeStep, [&](TDateTime probe) {
        const TDateTime corrected = CorrectedEarthApsis(false, probe);
        return corrected < date - kCorrectionBound ? corrected : extremum(corrected);
    });
}

}  // namespace

TDateTime EarthPerihelionAfter(TDateTime date)
{
    return PerihelionAfter(date, detail::EarthDistanceExtremum);
}

TDateTime EarthPerihelionAfterFromOneSummation(TDateTime date)
{
    return PerihelionAfter(date, detail::EarthDistanceExtremumFromOneSummation);
}

}  // namespace astro

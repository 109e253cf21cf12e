#include "astro/apsides.h"

#include <cmath>
#include <cstdint>
#include <cstddef>

#include "astro/angles.h"
#include "astro/apsides_detail.h"
#include "astro/apsis_terms.h"
#include "astro/calendar.h"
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
    const std::int64_t year = std::llrint(((date - Epoch2000) / 365.25L - 0.01L) * 0.99997L);
    Extended k = static_cast<Extended>(year);
    if (aphelion) k += 0.5L;
    const TDateTime result = JDToDateTime(2451547.507L + 365.2596358L * k + 0.0000000158L * (k * k));
    scope.Check();
    return RequireFinite(result);
}

TDateTime EarthPerihelionAfter(TDateTime date)
{
    return detail::FirstAtOrAfter(date, kPerihelionProbeStep, kPerihelionProbeStep,
                          [](TDateTime probe) { return EarthPerihelionInstant(false, probe); });
}

}  // namespace astro

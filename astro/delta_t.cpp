#include "astro/delta_t.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "astro/delta_t_observed.h"

namespace astro {

namespace {

using detail::FirstObservedYear;
using detail::LastObservedYear;

// One stretch of the Espenak-Meeus expressions, in force from its first year:
// c0 + c1 x + c2 x^2 + ... with x = (year - Origin) / Unit.
struct Stretch {
    Extended From, Origin, Unit;
    std::array<Extended, 8> Coefficients;
};

constexpr Stretch kStretches[] = {
    {-500, 0, 100,
     {10583.6L, -1014.41L, 33.78311L, -5.952053L, -0.1798452L, 0.022174192L, 0.0090316521L}},
    {500, 1000, 100,
     {1574.2L, -556.01L, 71.23472L, 0.319781L, -0.8503463L, -0.005050998L, 0.0083572073L}},
    {1600, 1600, 1, {120.0L, -0.9808L, -0.01532L, 1.0L / 7129}},
    {1700, 1700, 1, {8.83L, 0.1603L, -0.0059285L, 0.00013336L, -1.0L / 1174000}},
    {1800, 1800, 1,
     {13.72L, -0.332447L, 0.0068612L, 0.0041116L, -0.00037436L, 0.0000121272L, -0.0000001699L,
      0.000000000875L}},
    {1860, 1860, 1, {7.62L, 0.5737L, -0.251754L, 0.01680668L, -0.0004473624L, 1.0L / 233174}},
    {1900, 1900, 1, {-2.79L, 1.494119L, -0.0598939L, 0.0061966L, -0.000197L}},
    {1920, 1920, 1, {21.20L, 0.84493L, -0.076100L, 0.0020936L}},
    {1941, 1950, 1, {29.07L, 0.407L, -1.0L / 233, 1.0L / 2547}},
    {1961, 1975, 1, {45.45L, 1.067L, -1.0L / 260, -1.0L / 718}},
};

constexpr std::size_t kStretchCount = std::size(kStretches);

// The stretches meet with jumps of up to a quarter of a second, and the last
// misses the first observed value by 0.6 s: each piece is blended into the
// next over the year before the next begins.
constexpr Extended kBlendYears = 1;

// After the observed values the curve merges into the long-term parabola by
// the year from which the expressions themselves are that parabola alone.
constexpr Extended kParabolaAloneFrom = 2150;

Extended Evaluate(const Stretch& stretch, Extended y)
{
    const Extended x = (y - stretch.Origin) / stretch.Unit;
    Extended sum = 0;
    for (std::size_t i = stretch.Coefficients.size(); i-- > 0;) sum = sum * x + stretch.Coefficients[i];
    return sum;
}

// The long-term parabola that frames the expressions.
Extended Parabola(Extended y)
{
    const Extended u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

// 0 up to x = 0, 1 from x = 1, level at both ends.
Extended Smoothstep(Extended x)
{
    if (!(x > 0)) return 0;
    if (x >= 1) return 1;
    return x * x * (3 - 2 * x);
}

Extended Blend(Extended from, Extended to, Extended weightOfTo)
{
    return from * (1 - weightOfTo) + to * weightOfTo;
}

// The observed values, linearly between them; beyond either end the line of
// the two nearest values goes on.
Extended Observed(Extended y)
{
    const auto& values = detail::ObservedDeltaT;
    const Extended x = y - FirstObservedYear;
    const Extended row = std::clamp(std::floor(x), Extended{0}, static_cast<Extended>(values.size() - 2));
    const auto i = static_cast<std::size_t>(row);
    return values[i] + (values[i + 1] - values[i]) * (x - row);
}

// Before the observed values. Piece 0 is the parabola, 1 to kStretchCount the
// stretches, and the piece after them the observed values.
Extended BeforeObserved(Extended y)
{
    auto start = [](std::size_t piece) {
        return piece <= kStretchCount ? kStretches[piece - 1].From : Extended{FirstObservedYear};
    };
    auto value = [y](std::size_t piece) {
        if (piece == 0) return Parabola(y);
        return piece <= kStretchCount ? Evaluate(kStretches[piece - 1], y) : Observed(y);
    };
    std::size_t piece = 0;
    while (piece < kStretchCount && y >= start(piece + 1)) ++piece;
    const Extended blendFrom = start(piece + 1) - kBlendYears;
    if (!(y > blendFrom)) return value(piece);
    return Blend(value(piece), value(piece + 1), Smoothstep((y - blendFrom) / kBlendYears));
}

// After the observed values: the last value with its slope, bent into the
// parabola.
Extended AfterObserved(Extended y)
{
    if (y >= kParabolaAloneFrom) return Parabola(y);
    return Blend(Observed(y), Parabola(y),
                 Smoothstep((y - LastObservedYear) / (kParabolaAloneFrom - LastObservedYear)));
}

}  // namespace

Extended DeltaTSeconds(Extended y)
{
    if (y > LastObservedYear) return AfterObserved(y);
    if (y >= FirstObservedYear) return Observed(y);
    return BeforeObserved(y);
}

namespace {

// Delta T in days at an instant; which of the two scales the instant is
// read in changes Delta T by far less than a millisecond.
Extended DeltaTDays(TDateTime t)
{
    // TDateTime 36526 is 2000-01-01 00:00; the year's length is the Gregorian mean.
    constexpr Extended DaysPerYear = 365.2425L;
    const Extended year = 2000 + (static_cast<Extended>(t) - 36526) / DaysPerYear;
    return DeltaTSeconds(year) / 86400;
}

}  // namespace

TDateTime UniversalFromDynamical(TDateTime dynamical)
{
    return static_cast<TDateTime>(dynamical - DeltaTDays(dynamical));
}

TDateTime DynamicalFromUniversal(TDateTime universal)
{
    return static_cast<TDateTime>(universal + DeltaTDays(universal));
}

}  // namespace astro

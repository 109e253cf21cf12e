#include "astro/angles.h"

#include <cmath>
#include <cstdint>

#include "astro/errors.h"

namespace astro {

namespace {

// a / b, raising where the arithmetic unit would: 0/0 and NaN are invalid,
// x/0 divides by zero, and a quotient beyond the range overflows.
Extended Quotient(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b)) throw EInvalidOp();
    if (b == 0) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    const Extended q = a / b;
    if (std::isinf(q)) {
        if (std::isinf(a) && std::isinf(b)) throw EInvalidOp();
        if (!std::isinf(a)) throw EOverflow();
    }
    return q;
}

}  // namespace

Extended DegToRad(Extended x) { return (x / 180) * Pi; }

Extended RadToDeg(Extended x) { return (x * 180) / Pi; }

Extended TanRad(Extended x) { return Quotient(std::sin(x), std::cos(x)); }

Extended ArcTan2Rad(Extended y, Extended x)
{
    const Extended a = std::atan(Quotient(y, x));
    return x < 0 ? a + Pi : a;
}

Extended ArcSinRad(Extended x)
{
    const Extended t = 1 - x * x;
    if (t < 0 || std::isnan(t)) throw EInvalidOp();  // square root of a negative
    return std::atan(Quotient(x, std::sqrt(t)));
}

Extended ArcCosRad(Extended x) { return HalfPi - ArcSinRad(x); }

Extended SinDeg(Extended x) { return std::sin(DegToRad(NormalizeDegrees(x))); }

Extended CosDeg(Extended x) { return std::cos(DegToRad(NormalizeDegrees(x))); }

Extended TanDeg(Extended x) { return TanRad(DegToRad(NormalizeDegrees(x))); }

Extended ArcTan2Deg(Extended y, Extended x) { return RadToDeg(ArcTan2Rad(y, x)); }

Extended ArcSinDeg(Extended x) { return RadToDeg(ArcSinRad(x)); }

Extended ArcCosDeg(Extended x) { return RadToDeg(ArcCosRad(x)); }

Extended ArcTanDeg(Extended x)
{
    if (std::isnan(x)) throw EInvalidOp();
    return RadToDeg(std::atan(x));
}

Extended NormalizeDegrees(Extended x)
{
    // The turn count must fit a 64-bit integer, and so must its product with
    // 360: beyond that the remainder would be meaningless and the loop below
    // would crawl for ever, so such an angle is an invalid operation.
    constexpr Extended kMaxTurns = static_cast<Extended>(INT64_MAX / 360);
    const Extended turns = x / 360;
    if (!(std::fabs(turns) <= kMaxTurns)) throw EInvalidOp();  // NaN too

    const std::int64_t n = std::llrint(turns);  // halves to even
    Extended r = x - static_cast<Extended>(n * 360);
    if (r < 0) r += 360;  // r was in [-180, 180]
    return r;
}

}  // namespace astro

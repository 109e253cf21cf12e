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

// Adding and taking away 1.5 * 2^63 rounds an Extended below 2^62 in
// magnitude to a whole number, halves to even, as llrint does without a call.
constexpr Extended kRounder = 0x1.8p63L;

Extended RoundedToWhole(Extended x) { return (x + kRounder) - kRounder; }

// Sines and cosines of angles reduced to one turn (radians). The
// double-precision routines cost a fifteenth of the 80-bit ones; rounding the
// reduced angle to a double moves it by at most 4.4e-16 rad and the routines
// are good to one unit in the last place, so a value differs from the 80-bit
// one by under 6e-16, and a series of the Moon or the Earth by under 1e-14
// degree. Defining VELTRANO_EXACT_TRIG builds the plain 80-bit evaluation,
// the reference against which the tests hold this one.
#ifdef VELTRANO_EXACT_TRIG
Extended SinOfReduced(Extended r) { return std::sin(r); }
Extended CosOfReduced(Extended r) { return std::cos(r); }
Extended CosOfTerm(Extended x) { return std::cos(x); }
Extended SinOfTerm(Extended x) { return std::sin(x); }
void SinCosOfTerm(Extended x, Extended& sine, Extended& cosine)
{
    sine = std::sin(x);
    cosine = std::cos(x);
}
#else
Extended SinOfReduced(Extended r) { return std::sin(static_cast<double>(r)); }
Extended CosOfReduced(Extended r) { return std::cos(static_cast<double>(r)); }

// Radian angles of any size below 2^62 are first reduced to one turn in
// Extended. The Earth's arguments stay below 1.3e6 rad for the years 1 to
// 9999; one turn in Extended is exact to 2.2e-19 rad, so the reduction adds
// under 5e-14 rad, and the periodic terms sum to under 0.06 rad: under 3e-15
// rad in all.
constexpr Extended kTurn = 2 * Pi;

Extended ReducedToOneTurn(Extended x) { return x - kTurn * RoundedToWhole(x * (1 / kTurn)); }

Extended CosOfTerm(Extended x) { return CosOfReduced(ReducedToOneTurn(x)); }
Extended SinOfTerm(Extended x) { return SinOfReduced(ReducedToOneTurn(x)); }
// The C library's joint routine, a fifth cheaper than the two calls in a
// series of a thousand terms, with the same values as sin and cos.
void SinCosOfTerm(Extended x, Extended& sine, Extended& cosine)
{
    double s, c;
    ::sincos(static_cast<double>(ReducedToOneTurn(x)), &s, &c);
    sine = s;
    cosine = c;
}
#endif

}  // namespace

Extended DegToRad(Extended x) { return (x / 180) * Pi; }

Extended RadToDeg(Extended x) { return (x * 180) / Pi; }

Extended TanRad(Extended x) { return Quotient(SinOfTerm(x), CosOfTerm(x)); }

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

Extended SinDeg(Extended x) { return SinOfReduced(DegToRad(NormalizeDegrees(x))); }

Extended CosDeg(Extended x) { return CosOfReduced(DegToRad(NormalizeDegrees(x))); }

void SinCosDeg(Extended x, Extended& sine, Extended& cosine)
{
    const Extended r = DegToRad(NormalizeDegrees(x));
    sine = SinOfReduced(r);
    cosine = CosOfReduced(r);
}

// Past 2^62 rad no reduction is possible: an invalid operation.
Extended CosTermRad(Extended x)
{
    if (!(std::fabs(x) < 0x1p62L)) throw EInvalidOp();  // NaN too
    return CosOfTerm(x);
}

Extended SinTermRad(Extended x)
{
    if (!(std::fabs(x) < 0x1p62L)) throw EInvalidOp();  // NaN too
    return SinOfTerm(x);
}

void SinCosTermRad(Extended x, Extended& sine, Extended& cosine)
{
    if (!(std::fabs(x) < 0x1p62L)) throw EInvalidOp();  // NaN too
    SinCosOfTerm(x, sine, cosine);
}

#ifdef VELTRANO_EXACT_TRIG

AngleCombinations::AngleCombinations(std::initializer_list<Extended> angles)
{
    for (Extended a : angles) angles_[count_++] = a;
}

void AngleCombinations::SinCos(const std::int8_t* n, Extended& sine, Extended& cosine) const
{
    Extended argument = n[0] * angles_[0];
    for (int i = 1; i < count_; ++i) argument += n[i] * angles_[i];
    SinCosDeg(argument, sine, cosine);
}

#else

// Each fundamental angle is reduced in Extended and its cosine and sine taken
// once; the multiples up to 4 are powers of that rotation and a combination is
// a product of at most five of them, all in double. Each product adds under
// 3e-16, so a combination is good to 1.5e-14 (against 6e-16 for SinCosDeg of
// the summed argument, whose own rounding grows with the dates' distance from
// 2000): under 2e-13 degree in the Moon's longitude, whose coefficients sum
// to under 10 degrees, and under 1e-16 degree in the nutation.
AngleCombinations::AngleCombinations(std::initializer_list<Extended> angles)
{
    for (Extended a : angles) {
        Rotation* p = powers_[count_++] + kMaxMultiplier;
        Extended s, c;
        SinCosDeg(a, s, c);
        p[0] = {1, 0};
        p[1] = {static_cast<double>(c), static_cast<double>(s)};
        for (int k = 2; k <= kMaxMultiplier; ++k)
            p[k] = {p[k - 1].Cos * p[1].Cos - p[k - 1].Sin * p[1].Sin,
                    p[k - 1].Sin * p[1].Cos + p[k - 1].Cos * p[1].Sin};
        for (int k = 1; k <= kMaxMultiplier; ++k) p[-k] = {p[k].Cos, -p[k].Sin};
    }
}

void AngleCombinations::SinCos(const std::int8_t* n, Extended& sine, Extended& cosine) const
{
    Rotation r = powers_[0][kMaxMultiplier + n[0]];
    for (int i = 1; i < count_; ++i) {
        if (n[i] == 0) continue;
        const Rotation& q = powers_[i][kMaxMultiplier + n[i]];
        r = {r.Cos * q.Cos - r.Sin * q.Sin, r.Sin * q.Cos + r.Cos * q.Sin};
    }
    sine = r.Sin;
    cosine = r.Cos;
}

#endif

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

    // n * 360 stays below 2^64, so it is exact in Extended.
    const Extended n = RoundedToWhole(turns);  // halves to even
    Extended r = x - n * 360;
    if (r < 0) r += 360;  // r was in [-180, 180]
    return r;
}

}  // namespace astro

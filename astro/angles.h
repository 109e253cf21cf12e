#pragma once

#include <cstdint>
#include <initializer_list>

#include "astro/types.h"

namespace astro {

inline constexpr Extended Pi = 3.141592653589793238462643383279502884L;
inline constexpr Extended HalfPi = Pi / 2;

// Radians and degrees, in this exact order of evaluation.
Extended DegToRad(Extended x);  // (x / 180) * pi
Extended RadToDeg(Extended x);  // (x * 180) / pi

// Radian-level helpers; they reduce nothing.
Extended TanRad(Extended x);
Extended ArcTan2Rad(Extended y, Extended x);  // in (-pi/2, 3pi/2); x = 0 raises
Extended ArcSinRad(Extended x);               // through the arc tangent; |x| >= 1 raises
Extended ArcCosRad(Extended x);

// Degree functions: the direct ones reduce their argument to one turn first.
Extended SinDeg(Extended x);
Extended CosDeg(Extended x);
Extended TanDeg(Extended x);
Extended ArcTan2Deg(Extended y, Extended x);  // in (-90, 270): not reduced
Extended ArcSinDeg(Extended x);
Extended ArcCosDeg(Extended x);
Extended ArcTanDeg(Extended x);

// x reduced to [0, 360); a tiny negative x gives exactly 360.
Extended NormalizeDegrees(Extended x);

// SinDeg(x) and CosDeg(x) from one reduction, for the periodic series.
void SinCosDeg(Extended x, Extended& sine, Extended& cosine);

// cos x and sin x of a periodic series term's radian argument, reduced to one
// turn first.
Extended CosTermRad(Extended x);
Extended SinTermRad(Extended x);
void SinCosTermRad(Extended x, Extended& sine, Extended& cosine);  // one reduction

// Sines and cosines of the arguments of a periodic series: whole-number
// combinations n[0] a[0] + n[1] a[1] + ... of up to five fundamental angles
// (degrees), each multiplier at most 4 in magnitude. The value is that of
// SinCosDeg of the combined argument, built from the fundamental angles' own
// sines and cosines by angle addition.
class AngleCombinations {
public:
    static constexpr int kMaxAngles = 5;
    static constexpr int kMaxMultiplier = 4;

    AngleCombinations(std::initializer_list<Extended> angles);

    void SinCos(const std::int8_t* multipliers, Extended& sine, Extended& cosine) const;

private:
    struct Rotation {
        double Cos, Sin;
    };
    int count_ = 0;
    Extended angles_[kMaxAngles] = {};
    Rotation powers_[kMaxAngles][2 * kMaxMultiplier + 1] = {};  // multiplier -4 to 4
};

}  // namespace astro

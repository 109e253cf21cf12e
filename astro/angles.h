#pragma once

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

}  // namespace astro

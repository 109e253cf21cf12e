/*
 * Computes the nutation in longitude and the true obliquity of the ecliptic from one pass over a
 * table of periodic terms. Five angles, cubic polynomials in the time since J2000, are combined by
 * each row's multipliers; the sine feeds the longitude sum and the cosine the obliquity sum. The
 * three tables are parallel, so a row's index must mean the same term in each of them.
 */
#include "astro/nutation.h"

#include <cstdint>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/fp_check.h"

namespace astro {

namespace {

// The 31 largest rows of the IAU 1980 theory of nutation: multipliers of
// D, M, M', F and Omega; longitude coefficients s0 (0.0001") and s1
// (0.00001" per century); obliquity coefficients c0 and c1 likewise.
constexpr int kNutationRows = 31;

// Each row defines one angle: {-2, 0, 0, 2, 2} stands for -2D + 2F + 2 Omega.
constexpr std::int8_t kMultipliers[kNutationRows][5] = {
    {0, 0, 0, 0, 1},  {-2, 0, 0, 2, 2}, {0, 0, 0, 2, 2},  {0, 0, 0, 0, 2},   {0, 1, 0, 0, 0},
    {0, 0, 1, 0, 0},  {-2, 1, 0, 2, 2}, {0, 0, 0, 2, 1},  {0, 0, 1, 2, 2},   {-2, -1, 0, 2, 2},
    {-2, 0, 1, 0, 0}, {-2, 0, 0, 2, 1}, {0, 0, -1, 2, 2}, {2, 0, 0, 0, 0},   {0, 0, 1, 0, 1},
    {2, 0, -1, 2, 2}, {0, 0, -1, 0, 1}, {0, 0, 1, 2, 1},  {-2, 0, 2, 0, 0},  {0, 0, -2, 2, 1},
    {2, 0, 0, 2, 2},  {0, 0, 2, 2, 2},  {0, 0, 2, 0, 0},  {-2, 0, 1, 2, 2},  {0, 0, 0, 2, 0},
    {-2, 0, 0, 2, 0}, {0, 0, -1, 2, 1}, {0, 2, 0, 0, 0},  {2, 0, -1, 0, 1},  {-2, 2, 0, 2, 2},
    {0, 1, 0, 0, 1},
};

constexpr std::int32_t kLongitudeCoefficients[kNutationRows][2] = {
    {-171996, -1742}, {-13187, -16}, {-2274, -2}, {2062, 2}, {1426, -34}, {712, 1},
    {-517, 12},       {-386, -4},    {-301, 0},   {217, -5}, {-158, 0},   {129, 1},
    {123, 0},         {63, 0},       {63, 1},     {-59, 0},  {-58, -1},   {-51, 0},
    {48, 0},          {46, 0},       {-38, 0},    {-31, 0},  {29, 0},     {29, 0},
    {26, 0},          {-22, 0},      {21, 0},     {17, -1},  {16, 0},     {-16, 1},
    {-15, 0},
};

// The {0, 0} pairs must stay, as they keep the rows in step: row 10, counted from 0, has -158 in
// longitude but nothing in obliquity.
constexpr std::int32_t kObliquityCoefficients[kNutationRows][2] = {
    {92025, 89}, {5736, -31}, {977, -5}, {-895, 5}, {54, -1}, {-7, 0}, {224, -6}, {200, 0},
    {129, -1},   {-95, 3},    {0, 0},    {-70, 0},  {-53, 0}, {0, 0},  {-33, 0},  {26, 0},
    {32, 0},     {27, 0},     {0, 0},    {-24, 0},  {16, 0},  {13, 0}, {0, 0},    {-12, 0},
    {0, 0},      {0, 0},      {-10, 0},  {0, 0},    {-8, 0},  {7, 0},  {9, 0},
};

}  // namespace

void NutationAndObliquity(Extended& dpsi, Extended& eps, TDateTime t)
{
    FloatingPointScope scope;
    const Extended T = (DateTimeToJD(t) - 2451545) / 36525;

    // Multiplying by this rounded reciprocal can differ in the last bits from dividing by 450000,
    // the form the other cubic terms use.
    constexpr Extended kOmegaCubic = 1 / 450000.0L;
    const Extended Omega = NormalizeDegrees(125.04452L - 1934.136261L * T + 0.0020708L * T * T +
                                            T * T * T * kOmegaCubic);
    const Extended D = NormalizeDegrees(297.85036L + 445267.11148L * T - 0.0019142L * T * T +
                                        T * T * T / 189474);
    const Extended M = NormalizeDegrees(357.52772L + 35999.05034L * T - 0.0001603L * T * T -
                                        T * T * T / 300000);
    const Extended MPrime = NormalizeDegrees(134.96298L + 477198.867398L * T + 0.0086972L * T * T +
                                             T * T * T / 56250);
    const Extended F = NormalizeDegrees(93.27191L + 483202.017538L * T - 0.0036825L * T * T +
                                        T * T * T / 327270);

    Extended longitudeSum = 0;
    Extended obliquitySum = 0;
    // This order must match the columns of kMultipliers.
    const AngleCombinations arguments{D, M, MPrime, F, Omega};
    for (int row = 0; row < kNutationRows; ++row) {
        Extended sine, cosine;
        arguments.SinCos(kMultipliers[row], sine, cosine);
        // The rate is in units ten times finer than the constant part, hence the 0.1. For the
        // first row at T = 1 the amplitude is -171996 - 174.2 = -172170.2, or -17.21702 arc
        // seconds.
        longitudeSum += sine * (kLongitudeCoefficients[row][0] +
                                kLongitudeCoefficients[row][1] * T * 0.1L);
        obliquitySum += cosine * (kObliquityCoefficients[row][0] +
                                  kObliquityCoefficients[row][1] * T * 0.1L);
    }
    // From 0.0001 arc second to degrees: a sum of -171996 is -17.1996 arc seconds, about -0.00478
    // degree.
    dpsi = longitudeSum * 0.0001L / 3600;

    // Mean obliquity in arc seconds; at T = 0 it is 84381.448, about 23.43929 degrees.
    const Extended eps0 = 84381.448L - 46.815L * T - 0.00059L * T * T + 0.001813L * T * T * T;
    // The nutation is scaled to arc seconds before it joins eps0, so one division by 3600 converts
    // both. Unlike dpsi, eps is the whole angle and not just the periodic part.
    eps = (eps0 + obliquitySum * 0.0001L) / 3600;
    scope.Check();
}

}  // namespace astro

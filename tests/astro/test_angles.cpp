/*
 * Pins the degree-based trigonometry at its edges: which quadrant an arctangent lands in, how
 * angles reduce to one turn, and which error is raised where no finite answer exists. Exact
 * comparisons are used where reduction or conversion must lose nothing, and small tolerances where
 * a series or root rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/angles.h"
#include "astro/errors.h"

using namespace astro;

TEST(ArcTan2Deg, QuadrantRule)
{
    struct Case { Extended y, x, expected; };
    // A negative x adds half a turn to the plain arctangent: (-1, -1) gives 45 + 180 = 225. With x
    // positive nothing is added, so (-1, 1) stays at -45 and is not wrapped to 315.
    for (const Case& c : {Case{1, 1, 45}, Case{1, -1, 135}, Case{-1, -1, 225}, Case{0, -1, 180},
                          Case{-1, 1, -45}, Case{0, 1, 0}}) {
        EXPECT_NEAR(static_cast<double>(ArcTan2Deg(c.y, c.x)), static_cast<double>(c.expected), 1e-12)
            << c.y << ", " << c.x;
    }
}

TEST(ArcTan2Deg, XZeroDividesByZero)
{
    EXPECT_THROW(ArcTan2Deg(1, 0), EZeroDivide);
    EXPECT_THROW(ArcTan2Rad(-1, 0), EZeroDivide);
    EXPECT_THROW(ArcTan2Deg(0, 0), EInvalidOp);
    try {
        ArcTan2Deg(1, 0);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Floating point division by zero");
    }
}

TEST(NormalizeDegrees, ReducesToOneTurn)
{
    struct Case { Extended x, expected; };
    // The last case shows that 360 itself can come back: 360 - 1e-30 rounds to 360 in Extended.
    for (const Case& c : {Case{180, 180}, Case{540, 180}, Case{-180, 180}, Case{-90, 270},
                          Case{720, 0}, Case{359, 359}, Case{-1e-30L, 360}}) {
        EXPECT_EQ(NormalizeDegrees(c.x), c.expected) << static_cast<double>(c.x);
    }
}

TEST(NormalizeDegrees, BeyondTheIntegerRangeIsInvalid)
{
    // 1e30 / 360 is about 2.8e27 turns, and -1e22 / 360 about -2.8e19, both past a 64-bit
    // integer's 9.2e18.
    EXPECT_THROW(NormalizeDegrees(1e30L), EInvalidOp);
    EXPECT_THROW(NormalizeDegrees(-1e22L), EInvalidOp);
    EXPECT_THROW(NormalizeDegrees(std::numeric_limits<Extended>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(NormalizeDegrees(std::numeric_limits<Extended>::infinity()), EInvalidOp);
    try {
        NormalizeDegrees(1e30L);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid floating point operation");
    }
}

TEST(DegreeFunctions, ReduceTheirArgument)
{
    // Equal to the last bit, since 390 becomes 30 before the sine is taken.
    EXPECT_EQ(SinDeg(390), SinDeg(30));
    EXPECT_EQ(CosDeg(-60), CosDeg(300));
    EXPECT_NEAR(static_cast<double>(SinDeg(30)), 0.5, 1e-15);
    const Extended tan90 = TanDeg(90);
    EXPECT_TRUE(std::isfinite(tan90));
    EXPECT_GT(std::fabs(tan90), 1e15L);  // the rounded half pi has a tiny cosine
}

TEST(InverseFunctions, ValuesAndRaisingCases)
{
    EXPECT_NEAR(static_cast<double>(ArcCosDeg(0)), 90, 1e-13);
    EXPECT_NEAR(static_cast<double>(ArcSinDeg(-0.5L)), -30, 1e-13);
    EXPECT_NEAR(static_cast<double>(ArcTanDeg(1)), 45, 1e-13);
    // The ends of the domain raise too, although the arcsine of 1 is 90; past them the error
    // changes kind.
    EXPECT_THROW(ArcSinDeg(1), EZeroDivide);
    EXPECT_THROW(ArcSinDeg(-1), EZeroDivide);
    EXPECT_THROW(ArcCosDeg(1), EZeroDivide);
    EXPECT_THROW(ArcSinDeg(1.5L), EInvalidOp);
    EXPECT_THROW(ArcCosRad(-2), EInvalidOp);
}

TEST(Conversions, DegreesAndRadians)
{
    EXPECT_EQ(DegToRad(180), Pi);
    EXPECT_EQ(RadToDeg(Pi), 180);
    EXPECT_EQ(HalfPi * 2, Pi);
}

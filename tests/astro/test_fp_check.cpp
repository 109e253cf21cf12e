/*
 * Checks how floating-point trouble becomes an exception. A FloatingPointScope is opened before
 * the arithmetic, and its Check call then throws the type that matches the condition raised;
 * RequireFinite and the position functions throw on values that are not finite. The tests share
 * the processor's status flags, so the nesting test clears them before and after its work.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

#include "astro/astro.h"

using namespace astro;

namespace {

// Keeps the compiler from folding the arithmetic at build time.
volatile double gZero = 0.0;
// Squared, this would be 1e616, far above the largest double of about 1.8e308, so the product
// overflows.
volatile double gHuge = 1e308;

}  // namespace

TEST(FloatingPointScope, TurnsConditionsIntoExceptions)
{
    {
        FloatingPointScope scope;
        volatile double q = 1.0 / gZero;
        (void)q;
        EXPECT_THROW(scope.Check(), EZeroDivide);
    }
    {
        FloatingPointScope scope;
        volatile double q = gZero / gZero;
        (void)q;
        // Zero over zero is an invalid operation in IEEE arithmetic, not a division by zero, hence
        // the different type.
        EXPECT_THROW(scope.Check(), EInvalidOp);
    }
    {
        FloatingPointScope scope;
        volatile double q = gHuge * gHuge;
        (void)q;
        EXPECT_THROW(scope.Check(), EOverflow);
    }
    // The conditions raised in the three blocks above must not show in a scope opened after them.
    FloatingPointScope clean;
    EXPECT_NO_THROW(clean.Check());
}

TEST(FloatingPointScope, ScopesNestAndRestoreTheCallersFlags)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double q = 1.0 / gZero;  // the caller's own condition, outside any scope
    (void)q;
    {
        FloatingPointScope scope;
        EXPECT_NO_THROW(scope.Check());  // not ours
    }
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(FloatingPointScope, NoNaNLeavesThePositions)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SkyPosition position;
    EXPECT_THROW(SolarPosition(position, nan), EMathError);
    EXPECT_THROW(LunarPosition(position, nan), EMathError);
    EXPECT_THROW(GreenwichSiderealTime(nan), EMathError);
    // Fills the record with finite values, which leaves the NaN latitude as the one bad input to
    // the correction.
    LunarPosition(position, 33706.0);
    EXPECT_THROW(TopocentricCorrection(position, 33706.0, std::numeric_limits<Extended>::quiet_NaN(), 0, 0),
                 EMathError);
    EXPECT_THROW(RequireFinite(std::numeric_limits<Extended>::infinity()), EOverflow);
    EXPECT_THROW(RequireFinite(std::numeric_limits<Extended>::quiet_NaN()), EInvalidOp);
    EXPECT_EQ(RequireFinite(2.5L), 2.5L);
}

TEST(Errors, OneRootCarriesTheMessage)
{
    const E_NoRiseSet noRise("No rises or sets calculable");
    const Exception& root = noRise;
    EXPECT_EQ(root.Message(), "No rises or sets calculable");
    EXPECT_STREQ(root.what(), "No rises or sets calculable");
    EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
    EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
    EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
}

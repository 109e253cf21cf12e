#include <gtest/gtest.h>

#include "astro/delta_t.h"

namespace {

struct PublishedDeltaT {
    long double year;
    long double seconds;
    long double tolerance;
};

// The values the expressions give at these epochs, as tabulated beside them.
TEST(DeltaT, MatchesPublishedValues)
{
    const PublishedDeltaT cases[] = {
        {-500, 17190, 20}, {0, 10580, 10}, {1000, 1570, 10}, {1600, 120, 0.5},
        {1700, 8.8, 0.1},  {1800, 13.7, 0.1}, {1860, 7.6, 0.1}, {1900, -2.8, 0.1},
        {1920, 21.2, 0.1}, {1950, 29.1, 0.1}, {1975, 45.5, 0.1}, {2000, 63.8, 0.1},
        {2005, 64.7, 0.1},
    };
    for (const PublishedDeltaT& c : cases)
        EXPECT_NEAR(astro::DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
    // The extrapolation past 2005: 62.92 + 0.32217 t + 0.005589 t^2.
    EXPECT_NEAR(astro::DeltaTSeconds(2026), 75.07, 0.01);
}

// Each stretch meets the next within a second or so: a wrong coefficient
// shows as a jump.
TEST(DeltaT, StretchesMeetAtTheirBounds)
{
    for (const long double bound : {-500.0L, 500.0L, 1600.0L, 1700.0L, 1800.0L, 1860.0L, 1900.0L,
                                    1920.0L, 1941.0L, 1961.0L, 1986.0L, 2005.0L, 2050.0L, 2150.0L}) {
        const long double before = astro::DeltaTSeconds(bound - 1e-9L);
        const long double after = astro::DeltaTSeconds(bound);
        EXPECT_NEAR(before, after, bound < 1600 ? 5.0L : 1.0L) << bound;
    }
}

TEST(DeltaT, UniversalTimeIsEarlierByDeltaT)
{
    // 2000-01-01 12:00 TT is 11:58:56 UT.
    const double universal = astro::UniversalFromDynamical(36526.5);
    EXPECT_NEAR((36526.5 - universal) * 86400, 63.86, 0.05);
}

}  // namespace

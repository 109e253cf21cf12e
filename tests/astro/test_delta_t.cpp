#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/delta_t.h"

namespace {

using astro::TDateTime;

struct PublishedDeltaT {
    long double year;
    long double seconds;
    long double tolerance;
};

// Before 1973, the values the expressions give at these epochs, as tabulated
// beside them: the start of each stretch and points within them.
TEST(DeltaT, MatchesPublishedValuesBeforeTheObservedOnes)
{
    const PublishedDeltaT cases[] = {
        {-500, 17190, 20}, {-200, 12790, 10}, {0, 10580, 10},  {200, 8640, 10},  {500, 5710, 10},
        {800, 2960, 10},   {1000, 1570, 10},  {1200, 740, 10},  {1500, 200, 10},  {1600, 120, 0.5},
        {1650, 50, 1},     {1700, 8.8, 0.1},  {1750, 13.4, 0.1}, {1800, 13.7, 0.1}, {1850, 7.1, 0.1},
        {1860, 7.6, 0.1},  {1900, -2.8, 0.1}, {1910, 10.4, 0.1}, {1920, 21.2, 0.1}, {1930, 24.2, 0.1},
        {1950, 29.1, 0.1}, {1955, 31.1, 0.1}, {1965, 35.7, 0.1}, {1970, 40.2, 0.1},
    };
    for (const PublishedDeltaT& c : cases)
        EXPECT_NEAR(astro::DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
}

struct ObservedRow {
    int year;
    double seconds;
};

// The observed table as published: year, seconds, kind.
std::vector<ObservedRow> ReadObservedTable()
{
    std::ifstream file(DELTA_T_OBSERVED_CSV);
    std::vector<ObservedRow> rows;
    std::string line;
    std::getline(file, line);  // the header
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        ObservedRow row{};
        char comma = 0;
        if (fields >> row.year >> comma >> row.seconds) rows.push_back(row);
    }
    return rows;
}

// Real universal time at 00:00 UT on 1 January of each year of the table,
// and midway between, is the dynamical time less the table's Delta T.
TEST(DeltaT, RealUniversalTimeFollowsTheObservedTable)
{
    const std::vector<ObservedRow> rows = ReadObservedTable();
    ASSERT_EQ(rows.size(), 55u);
    EXPECT_EQ(rows.front().year, 1973);
    EXPECT_EQ(rows.back().year, 2027);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TDateTime universal = astro::EncodeDate(rows[i].year, 1, 1);
        const TDateTime dynamical = universal + rows[i].seconds / 86400;
        EXPECT_NEAR((astro::UniversalFromDynamical(dynamical) - universal) * 86400, 0, 0.2) << rows[i].year;
        if (i + 1 == rows.size()) break;
        const TDateTime midway = astro::EncodeDate(rows[i].year, 7, 2);
        const double meanSeconds = (rows[i].seconds + rows[i + 1].seconds) / 2;
        EXPECT_NEAR((astro::UniversalFromDynamical(midway + meanSeconds / 86400) - midway) * 86400, 0, 0.2)
            << rows[i].year;
    }
}

// Day by day over the whole calendar, Delta T as real universal time applies
// it never jumps: from one day to the next it changes by no more than 0.1 s
// up to the year 7500 (past it the long-term parabola itself rises faster, by
// 0.14 s a day in 9999), and nowhere does a day's change differ from the day
// before's by more than a millisecond, as it would at any seam.
TEST(DeltaT, NeverJumpsFromOneDayToTheNext)
{
    auto deltaT = [](TDateTime day) { return (day - astro::UniversalFromDynamical(day)) * 86400; };
    const TDateTime first = astro::EncodeDate(1, 1, 1);
    const TDateTime last = astro::EncodeDate(9999, 12, 31);
    const TDateTime year7500 = astro::EncodeDate(7500, 1, 1);
    double previous = deltaT(first);
    double previousChange = deltaT(first + 1) - previous;
    for (TDateTime day = first + 1; day <= last; day += 1) {
        const double value = deltaT(day);
        const double change = value - previous;
        if (day < year7500) {
            ASSERT_LE(std::fabs(change), 0.1) << day;
        }
        ASSERT_LE(std::fabs(change - previousChange), 0.001) << day;
        previous = value;
        previousChange = change;
    }
}

TEST(DeltaT, AfterTheTableGoesOnFromItsLastValueAndSlope)
{
    const long double last = 69.0928L, slope = 69.0928L - 69.1160L;
    EXPECT_NEAR(astro::DeltaTSeconds(2027), last, 1e-9L);
    EXPECT_NEAR(astro::DeltaTSeconds(2027.25L), last + 0.25L * slope, 0.001L);
    // Then it rises into the long-term parabola, -20 + 32 u^2, alone from 2150.
    EXPECT_GT(astro::DeltaTSeconds(2100), astro::DeltaTSeconds(2060));
    for (const long double year : {2150.0L, 2500.0L, 9999.0L}) {
        const long double u = (year - 1820) / 100;
        EXPECT_NEAR(astro::DeltaTSeconds(year), -20 + 32 * u * u, 1e-9L) << year;
    }
}

TEST(DeltaT, UniversalTimeIsEarlierByDeltaT)
{
    // 2000-01-01 12:00 TT is 11:58:56 UT.
    const double universal = astro::UniversalFromDynamical(36526.5);
    EXPECT_NEAR((36526.5 - universal) * 86400, 63.97, 0.05);
}

}  // namespace

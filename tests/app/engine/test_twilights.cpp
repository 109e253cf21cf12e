// The Sun's civil, nautical and astronomical dawn and dusk of a local day.
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "app/engine/almanac/twilights.h"
#include "app/engine/text/site_text.h"
#include "astro/calendar.h"
#include "italian_almanac_test.h"

namespace veltrano {
namespace {

using astro::EncodeDate;
using astro::TDateTime;

constexpr MissingReason Above = MissingReason::AlwaysAbove;

class TwilightsTest : public ItalianAlmanacTest {
protected:
    TwilightsTest() : ItalianAlmanacTest(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00")) {}
    void AtPlace(const char* latitude, const char* longitude)
    {
        almanac_.site = SiteFromTexts(QString::fromLatin1(latitude), QString::fromLatin1(longitude));
    }
    const Twilights& TwilightsOf(int year, int month, int day)
    {
        day_ = Day(EncodeDate(year, month, day));
        EXPECT_TRUE(day_.twilights);
        return *day_.twilights;
    }
    DayRecord day_;
};

// Seconds of a universal day.
constexpr int At(int hour, int minute, int second)
{
    return hour * 3600 + minute * 60 + second;
}

struct RomeDay {
    int year, month, day;
    // civil, nautical, astronomical: dawn, then dusk, universal time
    int dawns[3];
    int dusks[3];
};

// python3-ephem 4.1.4 at 41°48' N 12°36' E, pressure 0, the Sun's centre at
// the depth.
constexpr RomeDay RomeDays[] = {
    {2024, 3, 13, {At(4, 56, 36), At(4, 24, 20), At(3, 51, 40)}, {At(17, 42, 0), At(18, 14, 21), At(18, 47, 6)}},
    {2024, 6, 21, {At(3, 0, 36), At(2, 16, 26), At(1, 23, 8)}, {At(19, 22, 25), At(20, 6, 35), At(20, 59, 52)}},
};

TEST_F(TwilightsTest, RomeHasAllSixAtTheirInstants)
{
    for (const RomeDay& d : RomeDays) {
        const Twilights& twilights = TwilightsOf(d.year, d.month, d.day);
        const Twilight* depths[] = {&twilights.civil, &twilights.nautical, &twilights.astronomical};
        for (int i = 0; i < 3; ++i) {
            for (const auto& [event, seconds] :
                 {std::pair{depths[i]->dawn, d.dawns[i]}, std::pair{depths[i]->dusk, d.dusks[i]}}) {
                SCOPED_TRACE(::testing::Message()
                             << d.month << "/" << d.day << " depth " << i << " at " << seconds);
                ASSERT_FALSE(event.missing);
                const TDateTime expected = EncodeDate(d.year, d.month, d.day) + seconds / 86400.0;
                EXPECT_LE(std::fabs(event.instant - expected) * 86400, 10.0);
                // Its clock reading, on the Italian rule.
                const double offsetHours = d.month == 3 ? 1 : 2;
                EXPECT_NEAR((event.local - event.instant) * 24, offsetHours, 1e-6);
            }
        }
    }
}

// On a summer night the Sun stays above a depth it does not reach, and the
// day's other values are still shown.
TEST_F(TwilightsTest, ASummerNightInTheNorthHasNoDeepTwilight)
{
    AtPlace("+59:55:00", "+10:45:00");  // Oslo: the Sun reaches -6.6° at midnight
    const Twilights& oslo = TwilightsOf(2024, 6, 21);
    EXPECT_FALSE(oslo.civil.dawn.missing);
    EXPECT_FALSE(oslo.civil.dusk.missing);
    for (const Twilight* deep : {&oslo.nautical, &oslo.astronomical}) {
        EXPECT_EQ(deep->dawn.missing, Above);
        EXPECT_EQ(deep->dusk.missing, Above);
    }
    EXPECT_FALSE(day_.sun->rise.missing);

    AtPlace("+69:39:00", "+18:57:00");  // Tromsø: the Sun does not set
    const Twilights& tromso = TwilightsOf(2024, 6, 21);
    for (const Twilight* each : {&tromso.civil, &tromso.nautical, &tromso.astronomical}) {
        EXPECT_EQ(each->dawn.missing, Above);
        EXPECT_EQ(each->dusk.missing, Above);
    }
}

TEST_F(TwilightsTest, APolarNightStillHasItsTwilights)
{
    AtPlace("+69:39:00", "+18:57:00");  // Tromsø: the Sun climbs to about -3°
    const Twilights& tromso = TwilightsOf(2024, 12, 21);
    EXPECT_EQ(day_.sun->rise.missing, MissingReason::AlwaysBelow);
    for (const Twilight* each : {&tromso.civil, &tromso.nautical, &tromso.astronomical}) {
        EXPECT_FALSE(each->dawn.missing);
        EXPECT_FALSE(each->dusk.missing);
        EXPECT_LT(each->dawn.instant, each->dusk.instant);
    }
    EXPECT_LT(tromso.astronomical.dawn.instant, tromso.nautical.dawn.instant);
    EXPECT_LT(tromso.nautical.dawn.instant, tromso.civil.dawn.instant);
}

}  // namespace
}  // namespace veltrano

// The Sun's civil, nautical and astronomical dawn and dusk of a local day.
#include <cmath>

#include <gtest/gtest.h>

#include "app/engine/twilights.h"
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
    void At(const char* latitude, const char* longitude)
    {
        almanac_.site = SiteFromTexts(QString::fromLatin1(latitude), QString::fromLatin1(longitude));
    }
    const Twilights& TwilightsOf(int year, int month, int day)
    {
        almanac_.UpdateAlmanac(true, EncodeDate(year, month, day));
        EXPECT_TRUE(view_.twilights);
        return *view_.twilights;
    }
};

// Within ten seconds of the universal instant given.
void ExpectAt(const DayEvent& event, int year, int month, int day, int hour, int minute, int second)
{
    ASSERT_FALSE(event.missing);
    const TDateTime expected = EncodeDate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
    EXPECT_LE(std::fabs(event.instant - expected) * 86400, 10.0)
        << "off by " << (event.instant - expected) * 86400 << " s";
}

// python3-ephem 4.1.4 at 41°48' N 12°36' E, pressure 0, the Sun's centre at
// the depth, universal time.
TEST_F(TwilightsTest, RomeHasAllSixAtTheirInstants)
{
    const Twilights& march = TwilightsOf(2024, 3, 13);
    ExpectAt(march.civil.dawn, 2024, 3, 13, 4, 56, 36);
    ExpectAt(march.nautical.dawn, 2024, 3, 13, 4, 24, 20);
    ExpectAt(march.astronomical.dawn, 2024, 3, 13, 3, 51, 40);
    ExpectAt(march.civil.dusk, 2024, 3, 13, 17, 42, 0);
    ExpectAt(march.nautical.dusk, 2024, 3, 13, 18, 14, 21);
    ExpectAt(march.astronomical.dusk, 2024, 3, 13, 18, 47, 6);

    const Twilights& june = TwilightsOf(2024, 6, 21);
    ExpectAt(june.civil.dawn, 2024, 6, 21, 3, 0, 36);
    ExpectAt(june.nautical.dawn, 2024, 6, 21, 2, 16, 26);
    ExpectAt(june.astronomical.dawn, 2024, 6, 21, 1, 23, 8);
    ExpectAt(june.civil.dusk, 2024, 6, 21, 19, 22, 25);
    ExpectAt(june.nautical.dusk, 2024, 6, 21, 20, 6, 35);
    ExpectAt(june.astronomical.dusk, 2024, 6, 21, 20, 59, 52);
}

// On a summer night the Sun stays above a depth it does not reach, and the
// day's other values are still shown.
TEST_F(TwilightsTest, ASummerNightInTheNorthHasNoDeepTwilight)
{
    At("+59:55:00", "+10:45:00");  // Oslo: the Sun reaches -6.6° at midnight
    const Twilights& oslo = TwilightsOf(2024, 6, 21);
    EXPECT_FALSE(oslo.civil.dawn.missing);
    EXPECT_FALSE(oslo.civil.dusk.missing);
    for (const Twilight* deep : {&oslo.nautical, &oslo.astronomical}) {
        EXPECT_EQ(deep->dawn.missing, Above);
        EXPECT_EQ(deep->dusk.missing, Above);
    }
    EXPECT_FALSE(view_.missing.count(AlmanacLabel::albas));

    At("+69:39:00", "+18:57:00");  // Tromsø: the Sun does not set
    const Twilights& tromso = TwilightsOf(2024, 6, 21);
    for (const Twilight* each : {&tromso.civil, &tromso.nautical, &tromso.astronomical}) {
        EXPECT_EQ(each->dawn.missing, Above);
        EXPECT_EQ(each->dusk.missing, Above);
    }
}

TEST_F(TwilightsTest, APolarNightStillHasItsTwilights)
{
    At("+69:39:00", "+18:57:00");  // Tromsø: the Sun climbs to about -3°
    const Twilights& tromso = TwilightsOf(2024, 12, 21);
    EXPECT_EQ(view_.missing.at(AlmanacLabel::albas), MissingReason::AlwaysBelow);
    for (const Twilight* each : {&tromso.civil, &tromso.nautical, &tromso.astronomical}) {
        EXPECT_FALSE(each->dawn.missing);
        EXPECT_FALSE(each->dusk.missing);
        EXPECT_LT(each->dawn.instant, each->dusk.instant);
    }
    EXPECT_LT(tromso.astronomical.dawn.instant, tromso.nautical.dawn.instant);
    EXPECT_LT(tromso.nautical.dawn.instant, tromso.civil.dawn.instant);
}

TEST_F(TwilightsTest, TheHoursOnlyModeDoesNotComputeThem)
{
    almanac_.UpdateAlmanac(false, EncodeDate(2024, 3, 13));
    EXPECT_FALSE(view_.twilights);
    EXPECT_TRUE(view_.writes.empty());
}

}  // namespace
}  // namespace veltrano

#include <cctype>

#include <gtest/gtest.h>

#include "app/engine/local_time.h"
#include "astro/calendar.h"

namespace veltrano {
namespace {

using astro::EncodeDate;
using astro::TDateTime;

constexpr double Minute = 1.0 / 1440;

TDateTime At(int y, int mo, int d, int h, int mi)
{
    return EncodeDate(y, mo, d) + h / 24.0 + mi * Minute;
}

// One hour east of Greenwich, daylight time from the last Sunday of March at
// 02:00 to the last Sunday of October at 03:00.
ZoneRule CentralEurope()
{
    ZoneRule rule;
    rule.Bias = -60;
    rule.DaylightBias = -60;
    rule.DaylightDate = TransitionDate{3, 5, 2, 0};
    rule.StandardDate = TransitionDate{10, 5, 3, 0};
    return rule;
}

// Ten hours east, daylight time from the first Sunday of October at 02:00 to
// the first Sunday of April at 03:00: across the turn of the year.
ZoneRule EasternAustralia()
{
    ZoneRule rule;
    rule.Bias = -600;
    rule.DaylightBias = -60;
    rule.DaylightDate = TransitionDate{10, 1, 2, 0};
    rule.StandardDate = TransitionDate{4, 1, 3, 0};
    return rule;
}

void ExpectSameMinute(TDateTime actual, TDateTime expected)
{
    EXPECT_NEAR(actual, expected, 1e-7) << "off by " << (actual - expected) / Minute << " min";
}

TEST(Transitions, FallOnTheSundaysOfTheRulesWeeks)
{
    const FixedZoneRuleSource zone(CentralEurope());
    // March 2002 has five Sundays: daylight time begins on the 31st.
    ExpectSameMinute(DaylightTransition(At(2002, 7, 1, 0, 0), zone), At(2002, 3, 31, 2, 0));
    ExpectSameMinute(StandardTransition(At(2002, 1, 1, 0, 0), zone), At(2002, 10, 27, 3, 0));
    // A month that begins on a Sunday: the first Sunday is the 1st.
    ZoneRule first = CentralEurope();
    first.DaylightDate = TransitionDate{9, 1, 0, 30};
    ExpectSameMinute(DaylightTransition(At(2024, 5, 5, 0, 0), FixedZoneRuleSource(first)),
                     At(2024, 9, 1, 0, 30));
    // February 2021 has four Sundays: the last is the 28th.
    first.DaylightDate = TransitionDate{2, 5, 1, 0};
    ExpectSameMinute(DaylightTransition(At(2021, 5, 5, 0, 0), FixedZoneRuleSource(first)),
                     At(2021, 2, 28, 1, 0));
}

TEST(Transitions, AreTheFirstDayOfTheCalendarWithoutARule)
{
    const FixedZoneRuleSource unreadable(std::nullopt);
    EXPECT_EQ(StandardTransition(At(2024, 1, 1, 0, 0), unreadable), -693593.0);
    EXPECT_EQ(DaylightTransition(At(2024, 1, 1, 0, 0), unreadable), -693593.0);
    ZoneRule fixed;
    fixed.Bias = -60;
    EXPECT_EQ(StandardTransition(At(2024, 1, 1, 0, 0), FixedZoneRuleSource(fixed)), NoTransition);
}

struct LocalCase {
    const char* what;
    TDateTime universal;
    TDateTime local;
};

class CentralEuropeClock : public ::testing::TestWithParam<LocalCase> {};

TEST_P(CentralEuropeClock, ShowsTheClockReading)
{
    ExpectSameMinute(UtcToLocal(GetParam().universal, FixedZoneRuleSource(CentralEurope())),
                     GetParam().local);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentralEuropeClock,
    ::testing::Values(
        LocalCase{"summer", At(2001, 7, 1, 12, 0), At(2001, 7, 1, 14, 0)},
        LocalCase{"winter", At(2001, 1, 15, 12, 0), At(2001, 1, 15, 13, 0)},
        LocalCase{"just before daylight time", At(2002, 3, 31, 0, 59), At(2002, 3, 31, 1, 59)},
        LocalCase{"first daylight minute", At(2002, 3, 31, 1, 1), At(2002, 3, 31, 3, 1)},
        LocalCase{"last daylight minute", At(2002, 10, 27, 0, 59), At(2002, 10, 27, 2, 59)},
        // from the instant the clocks go back they show standard time
        LocalCase{"the clocks go back", At(2002, 10, 27, 1, 0), At(2002, 10, 27, 2, 0)},
        // the hour after the clocks go back is standard time, as clocks show it
        LocalCase{"after the clocks go back", At(2002, 10, 27, 1, 30), At(2002, 10, 27, 2, 30)},
        LocalCase{"a minute after", At(2002, 10, 27, 1, 1), At(2002, 10, 27, 2, 1)},
        LocalCase{"an hour later", At(2002, 10, 27, 2, 30), At(2002, 10, 27, 3, 30)}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Greenwich with daylight time from 01:00 on the last Sunday of March to
// 02:00 (daylight time) on the last Sunday of October: with no bias the
// standard local time is the universal instant itself, so the ends can be
// met exactly. Daylight time includes its start and ends at its end.
TEST(UtcToLocal, DaylightTimeRunsFromItsStartUpToItsEnd)
{
    ZoneRule rule;
    rule.DaylightBias = -60;
    rule.DaylightDate = TransitionDate{3, 5, 1, 0};
    rule.StandardDate = TransitionDate{10, 5, 2, 0};
    const FixedZoneRuleSource zone(rule);
    ASSERT_EQ(DaylightTransition(At(2024, 1, 1, 0, 0), zone), At(2024, 3, 31, 1, 0));
    ExpectSameMinute(UtcToLocal(At(2024, 3, 31, 1, 0), zone), At(2024, 3, 31, 2, 0));
    ExpectSameMinute(UtcToLocal(At(2024, 3, 31, 0, 59), zone), At(2024, 3, 31, 0, 59));
    // 01:00 standard is 02:00 on the daylight clock, the standard transition:
    // the clocks now show standard time.
    ExpectSameMinute(UtcToLocal(At(2024, 10, 27, 1, 0), zone), At(2024, 10, 27, 1, 0));
    ExpectSameMinute(UtcToLocal(At(2024, 10, 27, 1, 0) - 1.0 / 86400000, zone), At(2024, 10, 27, 2, 0));
    ExpectSameMinute(UtcToLocal(At(2024, 10, 27, 1, 1), zone), At(2024, 10, 27, 1, 1));
    ExpectSameMinute(UtcToLocal(At(2024, 10, 27, 0, 59), zone), At(2024, 10, 27, 1, 59));
}

TEST(UtcToLocal, AppliesSouthernDaylightTimeAcrossTheTurnOfTheYear)
{
    const FixedZoneRuleSource zone(EasternAustralia());
    ExpectSameMinute(UtcToLocal(At(2024, 1, 15, 12, 0), zone), At(2024, 1, 15, 23, 0));
    ExpectSameMinute(UtcToLocal(At(2024, 12, 30, 12, 0), zone), At(2024, 12, 30, 23, 0));
    ExpectSameMinute(UtcToLocal(At(2024, 7, 15, 12, 0), zone), At(2024, 7, 15, 22, 0));
    // Daylight time begins at 02:00 on Sunday 6 October 2024 ...
    ExpectSameMinute(UtcToLocal(At(2024, 10, 5, 15, 59), zone), At(2024, 10, 6, 1, 59));
    ExpectSameMinute(UtcToLocal(At(2024, 10, 5, 16, 1), zone), At(2024, 10, 6, 3, 1));
    // ... and ends at 03:00 daylight time on Sunday 7 April 2024.
    ExpectSameMinute(UtcToLocal(At(2024, 4, 6, 15, 59), zone), At(2024, 4, 7, 2, 59));
    ExpectSameMinute(UtcToLocal(At(2024, 4, 6, 16, 1), zone), At(2024, 4, 7, 2, 1));
    ExpectSameMinute(UtcToLocal(At(2024, 4, 6, 16, 30), zone), At(2024, 4, 7, 2, 30));
}

TEST(UtcToLocal, AppliesOnlyTheBiasWithoutDaylightSaving)
{
    ZoneRule rule;
    rule.Bias = 180;  // three hours west, as in Sao Paulo
    const FixedZoneRuleSource zone(rule);
    for (const int month : {1, 4, 7, 10})
        ExpectSameMinute(UtcToLocal(At(2024, month, 15, 12, 0), zone), At(2024, month, 15, 9, 0));
}

TEST(UtcToLocal, KeepsUniversalTimeWhenTheRuleCannotBeRead)
{
    ExpectSameMinute(UtcToLocal(At(2024, 7, 1, 12, 0), FixedZoneRuleSource(std::nullopt)),
                     At(2024, 7, 1, 12, 0));
}

TEST(UtcToLocal, ReadsTheRuleAtEveryCall)
{
    class Counting : public ZoneRuleSource {
    public:
        std::optional<ZoneRule> ReadRule() const override
        {
            ++reads;
            return reads == 1 ? std::optional<ZoneRule>() : CentralEurope();
        }
        mutable int reads = 0;
    } zone;
    ExpectSameMinute(UtcToLocal(At(2001, 7, 1, 12, 0), zone), At(2001, 7, 1, 12, 0));
    ExpectSameMinute(UtcToLocal(At(2001, 7, 1, 12, 0), zone), At(2001, 7, 1, 14, 0));
}

}  // namespace
}  // namespace veltrano

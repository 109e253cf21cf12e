/*
 * Checks the conversion between universal and local time, and the reading of the present moment.
 * Tests name a zone, wrap its rule in a FixedZoneRuleSource and pass that to the conversion
 * functions, so the machine's own zone plays no part. The expected values cluster around changes
 * of the clocks, where an offset that is wrong by one rule or one minute shows up. The last test
 * compares UniversalNow with Qt's reading of the system clock.
 */
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include <QDateTime>

#include "app/engine/time/local_time.h"
#include "app/engine/time/now.h"
#include "astro/calendar.h"

namespace veltrano {
namespace {

using astro::EncodeDate;
using astro::TDateTime;

// One minute in the unit of TDateTime, which is a day.
constexpr double Minute = 1.0 / 1440;

TDateTime At(int y, int mo, int d, int h, int mi)
{
    return EncodeDate(y, mo, d) + h / 24.0 + mi * Minute;
}

// Takes a name of the tz database or a POSIX rule string. A name that cannot be read gives a
// source without a rule, which leaves times universal, so a typing error in a case shows up as a
// wrong offset and not as an error here.
FixedZoneRuleSource Zone(const char* name)
{
    return FixedZoneRuleSource(ZoneRuleNamed(name));
}

// The tolerance of 1e-7 days is about 9 ms: wide enough for the rounding of fractions of a day,
// far too narrow to hide a wrong minute. The message gives the difference in minutes, which reads
// directly as an offset error.
void ExpectSameMinute(TDateTime actual, TDateTime expected)
{
    EXPECT_NEAR(actual, expected, 1e-7) << "off by " << (actual - expected) / Minute << " min";
}

// Offsets as the tz database gives them (Python's zoneinfo agrees), in the
// years and zones where a yearly rule of today goes wrong.
struct LocalCase {
    // Also becomes the test's name, so it must stay unique once its spaces are replaced.
    const char* what;
    const char* zone;
    // Both times are TDateTime values on the same day count; their difference is the zone's
    // offset.
    TDateTime universal;
    TDateTime local;
};

class ZoneHistory : public ::testing::TestWithParam<LocalCase> {};

TEST_P(ZoneHistory, ShowsTheClockOfThatDay)
{
    ExpectSameMinute(UtcToLocal(GetParam().universal, Zone(GetParam().zone)), GetParam().local);
}

// Changes are tested in pairs one minute apart: in Rome 00:59 UT shows 01:59 and 01:00 UT shows
// 03:00. Other rows need the rules of their own year: New York on 20 March 2006 is still five
// hours behind, though today's rule would already have summer time, and Kathmandu in 1950 is 5:30
// ahead, not 5:45.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneHistory,
    ::testing::Values(
        LocalCase{"Rome summer", "Europe/Rome", At(2001, 7, 1, 12, 0), At(2001, 7, 1, 14, 0)},
        LocalCase{"Rome winter", "Europe/Rome", At(2001, 1, 15, 12, 0), At(2001, 1, 15, 13, 0)},
        LocalCase{"Rome last standard minute", "Europe/Rome", At(2002, 3, 31, 0, 59), At(2002, 3, 31, 1, 59)},
        LocalCase{"Rome first daylight minute", "Europe/Rome", At(2002, 3, 31, 1, 0), At(2002, 3, 31, 3, 0)},
        LocalCase{"Rome last daylight minute", "Europe/Rome", At(2002, 10, 27, 0, 59), At(2002, 10, 27, 2, 59)},
        LocalCase{"Rome the clocks go back", "Europe/Rome", At(2002, 10, 27, 1, 0), At(2002, 10, 27, 2, 0)},
        LocalCase{"Santiago still daylight", "America/Santiago", At(2024, 4, 7, 2, 59), At(2024, 4, 6, 23, 59)},
        LocalCase{"Santiago back on 7 April", "America/Santiago", At(2024, 4, 7, 3, 0), At(2024, 4, 6, 23, 0)},
        LocalCase{"Santiago forward on 8 September", "America/Santiago", At(2024, 9, 8, 4, 0), At(2024, 9, 8, 1, 0)},
        LocalCase{"Santiago standard on 4 September", "America/Santiago", At(2024, 9, 4, 16, 0), At(2024, 9, 4, 12, 0)},
        LocalCase{"Jerusalem on a Friday", "Asia/Jerusalem", At(2025, 3, 28, 0, 0), At(2025, 3, 28, 3, 0)},
        LocalCase{"Jerusalem the day before", "Asia/Jerusalem", At(2025, 3, 27, 12, 0), At(2025, 3, 27, 14, 0)},
        LocalCase{"Cairo summer from 25 April", "Africa/Cairo", At(2025, 4, 25, 12, 0), At(2025, 4, 25, 15, 0)},
        LocalCase{"Cairo winter from 31 October", "Africa/Cairo", At(2025, 10, 30, 23, 0), At(2025, 10, 31, 1, 0)},
        LocalCase{"New York 2006 rule", "America/New_York", At(2006, 3, 20, 12, 0), At(2006, 3, 20, 7, 0)},
        LocalCase{"Kathmandu 1950", "Asia/Kathmandu", At(1950, 6, 1, 12, 0), At(1950, 6, 1, 17, 30)},
        LocalCase{"Kiritimati 1950", "Pacific/Kiritimati", At(1950, 6, 1, 12, 0), At(1950, 6, 1, 1, 20)},
        LocalCase{"Anchorage 1950", "America/Anchorage", At(1950, 6, 1, 12, 0), At(1950, 6, 1, 2, 0)},
        LocalCase{"Apia before the jump", "Pacific/Apia", At(2011, 12, 30, 9, 59), At(2011, 12, 29, 23, 59)},
        LocalCase{"Apia after the jump", "Pacific/Apia", At(2011, 12, 30, 10, 0), At(2011, 12, 31, 0, 0)},
        LocalCase{"Apia on 31 December", "Pacific/Apia", At(2011, 12, 31, 12, 0), At(2012, 1, 1, 2, 0)}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, and the
        // descriptions contain spaces.
        std::string name = info.param.what;
        // The cast in the test below is needed because isalnum is undefined for a negative char.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A source without a rule means an offset of zero, not an error. A misspelt zone name yields no
// rule, so it ends in this same case.
TEST(UtcToLocal, KeepsUniversalTimeWhenTheZoneCannotBeRead)
{
    ExpectSameMinute(UtcToLocal(At(2024, 7, 1, 12, 0), FixedZoneRuleSource(std::nullopt)),
                     At(2024, 7, 1, 12, 0));
    EXPECT_FALSE(ZoneRuleNamed("Europe/Roma"));
    EXPECT_FALSE(ZoneRuleNamed(""));
}

// A zone that is only a yearly rule repeats it in every year; a zone of the
// database keeps its local mean time before its history and its closing
// rule after it, to the first and the last day a date can hold.
TEST(UtcToLocal, AnswersOnTheFirstAndTheLastDays)
{
    // In a POSIX rule the offset counts westwards, so CET-1 is one hour ahead of universal time.
    // M3.5.0 is the last Sunday of March and M10.5.0/3 the last Sunday of October at 03:00.
    const FixedZoneRuleSource rule = Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const FixedZoneRuleSource rome = Zone("Europe/Rome");
    ExpectSameMinute(UtcToLocal(At(1, 1, 1, 12, 0), rule), At(1, 1, 1, 13, 0));
    ExpectSameMinute(UtcToLocal(At(1, 7, 1, 12, 0), rule), At(1, 7, 1, 14, 0));
    ExpectSameMinute(UtcToLocal(At(9999, 12, 31, 12, 0), rule), At(9999, 12, 31, 13, 0));
    ExpectSameMinute(UtcToLocal(At(9999, 7, 1, 12, 0), rome), At(9999, 7, 1, 14, 0));
    ExpectSameMinute(UtcToLocal(At(9999, 12, 31, 12, 0), rome), At(9999, 12, 31, 13, 0));
    // Rome's mean time, 0:49:56 east, before 1866.
    EXPECT_NEAR(UtcToLocal(At(1, 1, 1, 12, 0), rome), At(1, 1, 1, 12, 49) + 56 / 86400.0, 1e-8);
}

// A zone that cannot be read at first must take effect as soon as it can. The same instant is
// converted twice, and a result kept from the first call would show 12:00 again instead of 14:00.
TEST(UtcToLocal, ReadsTheZoneAtEveryCall)
{
    class Counting : public ZoneRuleSource {
    public:
        std::optional<ZoneRule> ReadRule() const override
        {
            // The first read finds no rule and later ones find Rome, so the order of the two
            // expectations below matters.
            ++reads;
            return reads == 1 ? std::optional<ZoneRule>() : ZoneRuleNamed("Europe/Rome");
        }
        // Mutable because ReadRule is const and still has to count.
        mutable int reads = 0;
    } zone;
    ExpectSameMinute(UtcToLocal(At(2001, 7, 1, 12, 0), zone), At(2001, 7, 1, 12, 0));
    ExpectSameMinute(UtcToLocal(At(2001, 7, 1, 12, 0), zone), At(2001, 7, 1, 14, 0));
}

// A skipped reading does not survive the way back: 02:30 becomes 01:30 UT, which is after the
// change at 01:00 UT and shows as 03:30. For the repeated 02:30 the second showing would be 01:30
// UT, an hour after the one expected.
TEST(UniversalFromLocal, TakesASkippedReadingBeforeTheChangeAndARepeatedOneFirst)
{
    const FixedZoneRuleSource rome = Zone("Europe/Rome");
    // 02:30 on 31 March 2002 never showed: read on the offset before, +01:00.
    ExpectSameMinute(UniversalFromLocal(At(2002, 3, 31, 2, 30), rome), At(2002, 3, 31, 1, 30));
    // 02:30 on 27 October 2002 showed twice: the first, at +02:00.
    ExpectSameMinute(UniversalFromLocal(At(2002, 10, 27, 2, 30), rome), At(2002, 10, 27, 0, 30));
    // Santiago's clocks skip from 24:00 to 01:00: the day begins at the change.
    ExpectSameMinute(UniversalFromLocal(At(2024, 9, 8, 0, 0), Zone("America/Santiago")), At(2024, 9, 8, 4, 0));
}

TEST(LocalDateExists, OnlyTheDayTheClocksJumpedOverIsMissing)
{
    // Apia went from ten hours behind universal time to fourteen ahead, so 23:59 on the 29th was
    // followed by 00:00 on the 31st and no instant carries the date between them.
    const FixedZoneRuleSource apia = Zone("Pacific/Apia");
    EXPECT_TRUE(LocalDateExists(EncodeDate(2011, 12, 29), apia));
    EXPECT_FALSE(LocalDateExists(EncodeDate(2011, 12, 30), apia));
    EXPECT_TRUE(LocalDateExists(EncodeDate(2011, 12, 31), apia));
    // Days of 23 and 25 hours, and one that begins at 01:00, exist.
    EXPECT_TRUE(LocalDateExists(EncodeDate(2024, 3, 31), Zone("Europe/Rome")));
    EXPECT_TRUE(LocalDateExists(EncodeDate(2024, 10, 27), Zone("Europe/Rome")));
    EXPECT_TRUE(LocalDateExists(EncodeDate(2024, 9, 8), Zone("America/Santiago")));
    // Without a rule the local days are the universal ones, and none of those is skipped.
    EXPECT_TRUE(LocalDateExists(EncodeDate(2011, 12, 30), FixedZoneRuleSource(std::nullopt)));
}

}  // namespace
// The present, as Qt reads the system clock in universal time.
TEST(UniversalNow, IsTheSystemClockInUniversalTime)
{
    // The two Qt readings enclose the call, so the test holds however long it takes, provided the
    // system clock is not set back meanwhile.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const astro::TDateTime now = UniversalNow();
    const QDateTime after = QDateTime::currentDateTimeUtc();
    // Turns Qt's date and milliseconds into a TDateTime, so that both clocks are compared in the
    // same unit.
    const auto asDateTime = [](const QDateTime& t) {
        return astro::EncodeDate(t.date().year(), t.date().month(), t.date().day()) +
               t.time().msecsSinceStartOfDay() / 86400000.0;
    };
    // The margin of 1e-9 days, under a tenth of a millisecond, absorbs rounding when the readings
    // fall in the same millisecond.
    EXPECT_GE(now, asDateTime(before) - 1e-9);
    EXPECT_LE(now, asDateTime(after) + 1e-9);
}

}  // namespace veltrano

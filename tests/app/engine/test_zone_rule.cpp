#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

#include "app/engine/time/local_time.h"
#include "app/engine/time/zone_rule.h"
#include "astro/calendar.h"

namespace veltrano {
namespace {

// TZ pinned for the test's length, and given back after it.
class PinnedTz : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* value = std::getenv("TZ")) tz_ = value;
    }
    void TearDown() override
    {
        if (tz_)
            setenv("TZ", tz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void SetTz(const std::string& value)
    {
        setenv("TZ", value.c_str(), 1);
        tzset();
    }
    std::optional<std::string> tz_;
};

// Seconds since 1970 as a TDateTime.
astro::TDateTime FromUnix(long long seconds)
{
    return 25569.0 + seconds / 86400.0;
}

long OffsetOfCLibrary(long long seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// Every zone and link of the system's database.
std::vector<std::string> DatabaseZones()
{
    std::ifstream zi("/usr/share/zoneinfo/tzdata.zi");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(zi, line)) {
        std::istringstream fields(line);
        std::string kind, first, second;
        fields >> kind >> first >> second;
        if (kind == "Z") names.push_back(first);
        if (kind == "L") names.push_back(second);
    }
    return names;
}

constexpr long long Year1900 = -2208988800LL;  // 1900-01-01 00:00 UT
constexpr long long Year2038 = 2145916800LL;
constexpr long long Year2100 = 4102444800LL;

// The zone's offsets from `from` to `to` (seconds since 1970) against the C
// library's, TZ naming the zone: weekly, and around every change of the
// clocks that the C library shows between two weeks or Qt lists (a change
// undone within a week), at the change, a second, an hour and a day either
// side. A reading of the clock at each of those goes back to an instant
// that reads the same.
void CompareWithTheCLibrary(const std::string& name, long long from, long long to)
{
    setenv("TZ", name.c_str(), 1);
    tzset();
    const std::optional<ZoneRule> rule = ZoneRuleNamed(name);
    ASSERT_TRUE(rule) << name;
    const FixedZoneRuleSource zone(rule);
    int faults = 0;
    const auto check = [&](long long s) {
        const long expected = OffsetOfCLibrary(s);
        const int actual = rule->OffsetSecondsAt(FromUnix(s));
        if (actual != expected && ++faults <= 3)
            ADD_FAILURE() << name << " at " << s << " s: " << actual << " s east, the C library " << expected;
    };
    const auto around = [&](long long change) {
        for (long long d : {-86400LL, -3600LL, -1LL, 0LL, 3600LL, 86400LL}) {
            check(change + d);
            const astro::TDateTime local = UtcToLocal(FromUnix(change + d), zone);
            const astro::TDateTime back = UniversalFromLocal(local, zone);
            if (std::abs(UtcToLocal(back, zone) - local) > 1e-8 && ++faults <= 3)
                ADD_FAILURE() << name << ": the reading at " << change + d << " s goes back elsewhere";
        }
    };
    constexpr long long Week = 7 * 86400;
    long before = OffsetOfCLibrary(from);
    for (long long s = from; s < to; s += Week) {
        check(s);
        const long now = OffsetOfCLibrary(s);
        if (now == before) continue;
        long long low = s - Week, high = s;  // the first second of the new offset
        while (high - low > 1) {
            const long long mid = low + (high - low) / 2;
            (OffsetOfCLibrary(mid) == before ? low : high) = mid;
        }
        around(high);
        before = now;
    }
    const QTimeZone qt(QByteArray::fromStdString(name));
    for (const QTimeZone::OffsetData& change :
         qt.transitions(QDateTime::fromSecsSinceEpoch(from, Qt::UTC), QDateTime::fromSecsSinceEpoch(to, Qt::UTC)))
        around(change.atUtc.toSecsSinceEpoch());
}

TEST_F(PinnedTz, EveryZoneOfTheDatabaseAgreesWithTheCLibraryFrom1900To2037)
{
    const std::vector<std::string> zones = DatabaseZones();
    ASSERT_GT(zones.size(), 400u);
    for (const std::string& name : zones) CompareWithTheCLibrary(name, Year1900, Year2038);
}

// The rules zone files close with, in the years after their history: hours
// past 24 (Jerusalem), negative (Nuuk), any weekday (Cairo, Santiago).
TEST_F(PinnedTz, ClosingRulesAgreeWithTheCLibraryAfter2037)
{
    for (const char* name : {"Asia/Jerusalem", "America/Nuuk", "Africa/Cairo", "America/Santiago",
                             "Pacific/Easter", "Asia/Gaza", "Europe/Rome", "Australia/Lord_Howe"})
        CompareWithTheCLibrary(name, Year2038, Year2100);
}

TEST_F(PinnedTz, TheComputersZoneIsTheOneTzNames)
{
    const astro::TDateTime july = astro::EncodeDate(2024, 7, 1) + 0.5;
    const struct {
        const char* tz;
        int offset;
    } cases[] = {
        {"Europe/Rome", 7200},
        {":Europe/Rome", 7200},
        {"/usr/share/zoneinfo/Asia/Tokyo", 9 * 3600},
        {":/usr/share/zoneinfo/America/Santiago", -4 * 3600},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 7200},
        {"<-03>3", -3 * 3600},
        {"", 0},
    };
    for (const auto& c : cases) {
        SetTz(c.tz);
        const std::optional<ZoneRule> rule = SystemZoneRuleSource().ReadRule();
        ASSERT_TRUE(rule) << c.tz;
        EXPECT_EQ(rule->OffsetSecondsAt(july), c.offset) << c.tz;
    }
    // A file of the zone folder by its path keeps its whole history.
    SetTz("/usr/share/zoneinfo/Asia/Kathmandu");
    EXPECT_EQ(SystemZoneRuleSource().ReadRule()->OffsetSecondsAt(astro::EncodeDate(1950, 6, 1)), 19800);
    EXPECT_EQ(SystemZoneRuleSource().ReadRule()->Name(), "Asia/Kathmandu");
}

// A rule's offsets go to 24 hours. Past them the C library reads the rule
// as something else than it says (it cuts the hours to 24): no zone, and
// universal time. To 24 hours the rule is a zone, as the C library reads it.
TEST_F(PinnedTz, ARuleWhoseOffsetPassesADayIsNoZone)
{
    const long long july = 1719835200;  // 2024-07-01 12:00 UT
    for (const char* rule : {"<+25>-25", "<-25>25", "XYZ-25:00", "XYZ-100", "CET-1CEST-25,M3.5.0,M10.5.0/3"}) {
        SetTz(rule);
        EXPECT_FALSE(ZoneRuleNamed(rule)) << rule;
        EXPECT_FALSE(SystemZoneRuleSource().ReadRule()) << rule;
        EXPECT_LE(std::labs(OffsetOfCLibrary(july)), 86400 + 3600) << rule;
    }
    SetTz("<+25>-25");
    EXPECT_NE(OffsetOfCLibrary(july), 25 * 3600);
    for (const char* rule : {"<+24>-24", "<-24>24", "XYZ-24:59", "CET-1CEST-24,M3.5.0,M10.5.0/3", "Etc/GMT-14"}) {
        SetTz(rule);
        const std::optional<ZoneRule> zone = ZoneRuleNamed(rule);
        ASSERT_TRUE(zone) << rule;
        EXPECT_EQ(zone->OffsetSecondsAt(FromUnix(july)), OffsetOfCLibrary(july)) << rule;
    }
}

TEST_F(PinnedTz, AZoneTzCannotNameIsNoZone)
{
    for (const char* tz : {"Europe/Roma", "Nowhere/Atlantis", "/", "/dev/null", ":/dev/zero", "/usr/share/zoneinfo"}) {
        SetTz(tz);
        const pid_t child = fork();
        if (child == 0) {
            alarm(5);  // a read that never ends fails the test instead of hanging it
            _exit(SystemZoneRuleSource().ReadRule() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << tz << ": status " << status;
    }
}

// The C library opens the file TZ names and waits for a writer on a pipe;
// a TZ that names no regular file becomes universal time before it can. A
// zone file, a rule and a zone name stay as they are.
TEST_F(PinnedTz, AZoneThatIsAPipeBecomesUniversalTimeAndNeverBlocks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pipe = dir.path().toStdString() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string tz;
        std::string after;
    } cases[] = {
        {pipe, "UTC0"},
        {":" + pipe, "UTC0"},
        {"Europe", "UTC0"},  // a folder of the zone folder
        {"/dev/null", "UTC0"},
        {"/usr/share/zoneinfo/Europe/Rome", "/usr/share/zoneinfo/Europe/Rome"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3"},
        {"Nowhere/Atlantis", "Nowhere/Atlantis"},
    };
    for (const auto& c : cases) {
        setenv("TZ", c.tz.c_str(), 1);
        const pid_t child = fork();
        if (child == 0) {
            alarm(5);  // an open that waits fails the test instead of hanging it
            UniversalTimeWhenTzNamesNoFile();
            const std::time_t noon = 1704974400;  // 2024-01-11 12:00 UT
            std::tm local{};
            localtime_r(&noon, &local);
            const char* tz = std::getenv("TZ");
            _exit(tz && tz == c.after ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.tz << ": status " << status;
    }
}

}  // namespace
}  // namespace veltrano

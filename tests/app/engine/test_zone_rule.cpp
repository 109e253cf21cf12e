#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/engine/local_time.h"
#include "app/engine/zone_rule.h"
#include "astro/calendar.h"

namespace veltrano {
namespace {

void ExpectTransition(const TransitionDate& actual, const TransitionDate& expected)
{
    EXPECT_EQ(actual.wMonth, expected.wMonth);
    EXPECT_EQ(actual.wDay, expected.wDay);
    EXPECT_EQ(actual.wHour, expected.wHour);
    EXPECT_EQ(actual.wMinute, expected.wMinute);
}

TEST(PosixZoneRule, MapsOffsetsAndTransitions)
{
    const auto rome = ParsePosixZoneRule("CET-1CEST,M3.5.0,M10.5.0/3");
    ASSERT_TRUE(rome);
    EXPECT_EQ(rome->Bias, -60);
    EXPECT_EQ(rome->DaylightBias, -60);
    ExpectTransition(rome->DaylightDate, {3, 5, 2, 0});
    ExpectTransition(rome->StandardDate, {10, 5, 3, 0});

    const auto sydney = ParsePosixZoneRule("AEST-10AEDT,M10.1.0,M4.1.0/3");
    ASSERT_TRUE(sydney);
    EXPECT_EQ(sydney->Bias, -600);
    ExpectTransition(sydney->DaylightDate, {10, 1, 2, 0});
    ExpectTransition(sydney->StandardDate, {4, 1, 3, 0});

    // Half-hour daylight offset and a named offset in brackets.
    const auto howe = ParsePosixZoneRule("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
    ASSERT_TRUE(howe);
    EXPECT_EQ(howe->Bias, -630);
    EXPECT_EQ(howe->DaylightBias, -30);
}

TEST(PosixZoneRule, WithoutDaylightSavingHasMonthZero)
{
    const auto saoPaulo = ParsePosixZoneRule("<-03>3");
    ASSERT_TRUE(saoPaulo);
    EXPECT_EQ(saoPaulo->Bias, 180);
    EXPECT_EQ(saoPaulo->StandardDate.wMonth, 0);
    const auto utc = ParsePosixZoneRule("UTC0");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Bias, 0);
    EXPECT_EQ(utc->StandardDate.wMonth, 0);
}

TEST(PosixZoneRule, TakesTheCLibrarysDefaultWithoutTransitions)
{
    const auto newYork = ParsePosixZoneRule("EST5EDT");
    ASSERT_TRUE(newYork);
    EXPECT_EQ(newYork->Bias, 300);
    EXPECT_EQ(newYork->DaylightBias, -60);
    ExpectTransition(newYork->DaylightDate, {3, 2, 2, 0});
    ExpectTransition(newYork->StandardDate, {11, 1, 2, 0});
}

TEST(PosixZoneRule, MapsWhatTheRuleCannotHoldOntoTheNearestItCan)
{
    // Thursday of week 4 at 26:00 (Friday 02:00): the Sunday of week 4, as
    // late in that day as a clock reading goes.
    const auto israel = ParsePosixZoneRule("IST-2IDT,M3.4.4/26,M10.5.0");
    ASSERT_TRUE(israel);
    ExpectTransition(israel->DaylightDate, {3, 4, 23, 59});
    ExpectTransition(israel->StandardDate, {10, 5, 2, 0});

    // A negative time of day is clamped to the day's start; days of the year
    // become the week their date falls in.
    const auto days = ParsePosixZoneRule("AAA3BBB,J60/-1,300");
    ASSERT_TRUE(days);
    ExpectTransition(days->DaylightDate, {3, 1, 0, 0});    // 1 March
    ExpectTransition(days->StandardDate, {10, 4, 2, 0});   // day 301: 28 October
    const auto lastWeek = ParsePosixZoneRule("AAA3BBB,J90,J365");
    ASSERT_TRUE(lastWeek);
    ExpectTransition(lastWeek->DaylightDate, {3, 5, 2, 0});   // 31 March
    ExpectTransition(lastWeek->StandardDate, {12, 5, 2, 0});  // 31 December
}

TEST(PosixZoneRule, FoldsAllYearDaylightTimeIntoTheBias)
{
    const auto rule = ParsePosixZoneRule("EST5EDT,0/0,J365/25");
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->Bias, 240);
    EXPECT_EQ(rule->StandardDate.wMonth, 0);
}

TEST(PosixZoneRule, RefusesWhatIsNotARule)
{
    for (const char* bad : {"", "UTC", "Europe/Rome", "1CET", "CET-1CEST,M13.1.0,M10.5.0",
                            "CET-1CEST,M3.5.0", "CET-1CEST,M3.6.0,M10.5.0", "CET-1 junk"})
        EXPECT_FALSE(ParsePosixZoneRule(bad)) << bad;
}

// Offsets of up to 24 hours, transition times of up to 167, minutes and
// seconds up to 59: anything beyond is no rule.
TEST(PosixZoneRule, RefusesHoursBeyondWhatPosixAllows)
{
    for (const char* bad : {"<+99>-999:59:59", "XXX25", "XXX-24:60", "XXX1:00:60", "CET-1CEST-25,M3.5.0,M10.5.0",
                            "CET-1CEST,M3.5.0/168,M10.5.0"})
        EXPECT_FALSE(ParsePosixZoneRule(bad)) << bad;
    for (const char* good : {"XXX24", "XXX-24:59:59", "IST-2IDT,M3.4.4/26,M10.5.0", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0",
                             "XXX0YYY,M3.5.0/167,M10.5.0/-167"})
        EXPECT_TRUE(ParsePosixZoneRule(good)) << good;
    EXPECT_EQ(ParsePosixZoneRule("XXX-24:59:59")->Bias, -(24 * 60 + 59));
}

std::string Tzif(char version, const std::string& footer)
{
    std::string content = "TZif";
    content += version;
    content += std::string(39, '\0');  // the rest of a header with no data
    if (version >= '2') content += "TZif" + std::string(1, version) + std::string(39, '\0');
    content += "\n" + footer + "\n";
    return content;
}

TEST(TzifFooter, IsTheLastLineOfAVersionTwoFile)
{
    EXPECT_EQ(TzifFooter(Tzif('2', "CET-1CEST,M3.5.0,M10.5.0/3")), "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(TzifFooter(Tzif('3', "<-03>3")), "<-03>3");
    EXPECT_FALSE(TzifFooter(Tzif('2', "")));
    EXPECT_FALSE(TzifFooter(std::string("TZif") + '\0' + std::string(39, '\0')));
    EXPECT_FALSE(TzifFooter("not a zone file\n"));
}

// The system's source with the environment pinned for the test's length.
class SystemZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Save("TZ", tz_);
        Save("TZDIR", tzdir_);
        QDir(dir_.path()).mkpath(QStringLiteral("Europe"));
        Write("Europe/Rome", Tzif('2', "CET-1CEST,M3.5.0,M10.5.0/3"));
        setenv("TZDIR", dir_.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override
    {
        Restore("TZ", tz_);
        Restore("TZDIR", tzdir_);
        tzset();
    }
    void Write(const std::string& name, const std::string& content)
    {
        std::ofstream(dir_.path().toStdString() + "/" + name, std::ios::binary) << content;
    }
    static void Save(const char* name, std::optional<std::string>& slot)
    {
        if (const char* value = std::getenv(name)) slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot)
    {
        if (slot)
            setenv(name, slot->c_str(), 1);
        else
            unsetenv(name);
    }
    QTemporaryDir dir_;
    std::optional<std::string> tz_;
    std::optional<std::string> tzdir_;
};

TEST_F(SystemZone, ReadsAPosixRuleFromTz)
{
    setenv("TZ", "AEST-10AEDT,M10.1.0,M4.1.0/3", 1);
    const auto rule = SystemZoneRuleSource().ReadRule();
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->Bias, -600);
}

TEST_F(SystemZone, ResolvesAZoneNameUnderTheZoneFolder)
{
    for (const char* tz : {"Europe/Rome", ":Europe/Rome"}) {
        setenv("TZ", tz, 1);
        const auto rule = SystemZoneRuleSource().ReadRule();
        ASSERT_TRUE(rule) << tz;
        EXPECT_EQ(rule->Bias, -60);
        ExpectTransition(rule->StandardDate, {10, 5, 3, 0});
    }
}

TEST_F(SystemZone, ReadsAZoneFileByItsPath)
{
    Write("south", Tzif('2', "<-03>3"));
    const QByteArray tz = ":" + QDir(dir_.path()).filePath(QStringLiteral("south")).toLocal8Bit();
    setenv("TZ", tz.constData(), 1);
    const auto rule = SystemZoneRuleSource().ReadRule();
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->Bias, 180);
}

// A folder, a device or a file far larger than any zone file is no zone:
// no rule, at once (a device such as /dev/zero never ends).
TEST_F(SystemZone, ReadsOnlyRegularFilesOfAZoneFilesSize)
{
    std::string huge = Tzif('2', "CET-1CEST,M3.5.0,M10.5.0/3");
    huge.insert(50, std::string(2 << 20, '\0'));
    Write("huge", huge);
    ASSERT_TRUE(TzifFooter(huge));
    for (const std::string tz : {"Europe", ":Europe", "/", "/dev/zero", ":/dev/zero", "/dev/null", "huge"}) {
        setenv("TZ", tz.c_str(), 1);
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
TEST_F(SystemZone, AZoneThatIsAPipeBecomesUniversalTimeAndNeverBlocks)
{
    const std::string pipe = dir_.path().toStdString() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((dir_.path().toStdString() + "/Europe/Pipe").c_str(), 0600), 0);
    const struct {
        std::string tz;
        std::string after;
    } cases[] = {
        {pipe, "UTC0"},
        {":" + pipe, "UTC0"},
        {"Europe/Pipe", "UTC0"},  // under TZDIR
        {"Europe", "UTC0"},       // a folder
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

// The instant the clocks go back belongs to standard time, as the system
// clock shows it.
TEST_F(SystemZone, TheClocksGoBackAtTheRightInstant)
{
    setenv("TZ", "Europe/Rome", 1);
    const SystemZoneRuleSource zone;
    const astro::TDateTime goBack = astro::EncodeDate(2024, 10, 27) + 1.0 / 24;  // 01:00 UT
    EXPECT_NEAR(UtcToLocal(goBack, zone), goBack + 1.0 / 24, 1e-9);                 // 02:00 standard
    EXPECT_NEAR(UtcToLocal(goBack - 1.0 / 86400, zone), goBack + 2.0 / 24 - 1.0 / 86400, 1e-9);  // 02:59:59
}

TEST_F(SystemZone, HasNoRuleForAnUnknownZone)
{
    setenv("TZ", "Nowhere/Atlantis", 1);
    EXPECT_FALSE(SystemZoneRuleSource().ReadRule());
}

}  // namespace
}  // namespace veltrano

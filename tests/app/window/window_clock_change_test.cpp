// The hour now is looked at again when the wall clock jumps: the kernel's
// notice that the clock was set (also sent on waking from sleep) and a change
// of the system's zone file.
#include <cerrno>
#include <cstring>
#include <ctime>

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/window/services/clock_change_watch.h"

namespace veltrano {
namespace {

TEST(ClockChangeWatchTest, TellsWhenTheZoneFileChanges)
{
    QTemporaryDir dir;
    const QString zoneFile = dir.filePath(QStringLiteral("localtime"));
    QFile file(zoneFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("TZif");
    file.close();
    ClockChangeWatch watch(zoneFile);
    QSignalSpy changed(&watch, &ClockChangeWatch::ClockChanged);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("2");
    file.close();
    EXPECT_TRUE(changed.wait(3000));
}

TEST(ClockChangeWatchTest, TellsWhenTheClockIsSet)
{
    ClockChangeWatch watch(QString{});
    QSignalSpy changed(&watch, &ClockChangeWatch::ClockChanged);
    EXPECT_FALSE(changed.wait(200));  // nothing happens by itself
    // Setting the clock to the time it shows is, to the kernel, setting it.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (clock_settime(CLOCK_REALTIME, &now) != 0)
        GTEST_SKIP() << "the clock cannot be set here: " << std::strerror(errno);
    EXPECT_TRUE(changed.wait(3000));
}

}  // namespace
}  // namespace veltrano

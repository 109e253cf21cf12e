#include "app/window/services/clock_change_watch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#endif

namespace veltrano {

ClockChangeWatch::ClockChangeWatch(const QString& zoneFile, QObject* parent) : QObject(parent)
{
#ifdef __linux__
    // A wall-clock timer set far ahead that the kernel cancels whenever the
    // clock is set, and on the return from sleep.
    timerFd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ >= 0) {
        notifier_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &ClockChangeWatch::CancelledOrFired);
        ArmCancelOnSet();
    }
#endif
    zoneFile_ = new QFileSystemWatcher(this);
    if (QFileInfo::exists(zoneFile)) zoneFile_->addPath(zoneFile);
    connect(zoneFile_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        // A zone changed by replacing the link drops the watch: take it again.
        if (!zoneFile_->files().contains(path) && QFileInfo::exists(path)) zoneFile_->addPath(path);
        emit ClockChanged();
    });
}

ClockChangeWatch::~ClockChangeWatch()
{
#ifdef __linux__
    if (timerFd_ >= 0) close(timerFd_);
#endif
}

void ClockChangeWatch::ArmCancelOnSet()
{
#ifdef __linux__
    // A year ahead: it only needs to outlast the wait for a change.
    itimerspec farAhead{};
    clock_gettime(CLOCK_REALTIME, &farAhead.it_value);
    farAhead.it_value.tv_sec += 365 * 86400;
    timerfd_settime(timerFd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farAhead, nullptr);
#endif
}

void ClockChangeWatch::CancelledOrFired()
{
#ifdef __linux__
    std::uint64_t expirations = 0;
    // ECANCELED: the clock was set. Either way the timer is armed again.
    if (read(timerFd_, &expirations, sizeof expirations) < 0 && errno != ECANCELED) return;
    ArmCancelOnSet();
    emit ClockChanged();
#endif
}

}  // namespace veltrano

#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;

namespace veltrano {

// Tells when the wall clock may have jumped: it was set, the computer woke
// from sleep, or the system's zone file changed. It waits on the kernel's
// own notices (a timer that the setting of the clock cancels, and the zone
// file's inotify watch), so it costs nothing while nothing happens. Where the
// system has neither, it never tells.
class ClockChangeWatch : public QObject {
    Q_OBJECT
public:
    // zoneFile: the file that holds the system's zone.
    explicit ClockChangeWatch(const QString& zoneFile = QStringLiteral("/etc/localtime"),
                              QObject* parent = nullptr);
    ~ClockChangeWatch() override;

signals:
    void ClockChanged();

private:
    void ArmCancelOnSet();
    void CancelledOrFired();

    int timerFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QFileSystemWatcher* zoneFile_ = nullptr;
};

}  // namespace veltrano

#pragma once

#include <QString>

namespace veltrano {

// A notice through the desktop's notification service on the session bus.
// Where there is no session bus or no service, nothing is said and nothing
// waits: the call does not block on an answer.
class DesktopNotifier {
public:
    // True when the notice was handed to the service.
    bool Notify(const QString& summary) const;
};

}  // namespace veltrano

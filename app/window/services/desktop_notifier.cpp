#include "app/window/services/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace veltrano {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

bool DesktopNotifier::Notify(const QString& summary) const
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(Service)) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/org/freedesktop/Notifications"),
                                                       Service, QStringLiteral("Notify"));
    // Application, no notice to replace, the program's icon, the text, no
    // body, no actions, no hints, the service's own time on screen.
    call << QStringLiteral("Veltrano") << 0u << QStringLiteral("org.veltrano.veltrano") << summary
         << QString() << QStringList() << QVariantMap() << -1;
    return bus.send(call);
}

}  // namespace veltrano

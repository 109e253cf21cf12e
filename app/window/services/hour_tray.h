#pragma once

#include <QDate>
#include <QObject>

class QAction;
class QSystemTrayIcon;
class QWidget;

namespace mooncomp {
class TMoon;
}

namespace veltrano {

// The icon in the desktop's tray: today's Moon, the hour in progress as its
// tooltip, and a menu to show the window, to ask for a notice at the start
// of each hour, and to quit. Made only where the desktop has a tray.
class HourTray : public QObject {
    Q_OBJECT
public:
    HourTray(QWidget* window, bool notices);
    ~HourTray() override;

    // The Moon of the local instant (shown for its date) and the tooltip.
    void Show(QDate today, double localInstant, const QString& toolTip);

    QSystemTrayIcon* Icon() const { return icon_; }
    QAction* ShowAction = nullptr;     // "Mostra Veltrano"
    QAction* NoticesAction = nullptr;  // "Avvisami all'inizio di ogni ora"
    QAction* QuitAction = nullptr;     // "Esci"

signals:
    void NoticesToggled(bool on);

private:
    QSystemTrayIcon* icon_ = nullptr;
    mooncomp::TMoon* moon_ = nullptr;  // never shown: it draws the icon
    QDate moonDate_;
};

}  // namespace veltrano

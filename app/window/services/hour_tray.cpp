/*
 * Joins a tray icon, its menu and a Moon control used only to draw the picture. Showing and
 * quitting act directly on the window, while the notice switch is passed on as a signal. The icon
 * stays hidden until Show has been given a date whose picture could be built.
 */
#include "app/window/services/hour_tray.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "mooncomp/tmoon.h"

namespace veltrano {

HourTray::HourTray(QWidget* window, bool notices) : QObject(window)
{
    // Made without a parent, so the destructor has to delete it.
    moon_ = new mooncomp::TMoon;
    moon_->SetMoonStyle(mooncomp::msColor);
    // The tray icon does not take ownership of its context menu; the window does, as its parent.
    auto* menu = new QMenu(window);
    ShowAction = menu->addAction(QStringLiteral("Mostra Veltrano"));
    NoticesAction = menu->addAction(QStringLiteral("Avvisami all'inizio di ogni ora"));
    NoticesAction->setCheckable(true);
    // Set before the connection below, so the initial state does not come back as NoticesToggled.
    NoticesAction->setChecked(notices);
    menu->addSeparator();
    QuitAction = menu->addAction(QStringLiteral("Esci"));
    connect(ShowAction, &QAction::triggered, window, [window] {
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
    connect(NoticesAction, &QAction::toggled, this, &HourTray::NoticesToggled);
    connect(QuitAction, &QAction::triggered, window, &QWidget::close);

    icon_ = new QSystemTrayIcon(this);
    icon_->setContextMenu(menu);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) ShowAction->trigger();
    });
}

HourTray::~HourTray()
{
    delete moon_;
}

void HourTray::Show(QDate today, double localInstant, const QString& toolTip)
{
    // A new picture only when the date changes: the phase of a day is one.
    if (today != moonDate_) {
        try {
            moon_->SetDate(localInstant);
            icon_->setIcon(moon_->BuildIcon());
            // Recorded last: after a failure the date still differs, and the next call tries
            // again.
            moonDate_ = today;
        } catch (...) {
            // A date beyond the Moon's computation keeps the last picture.
        }
        if (!icon_->isVisible() && !icon_->icon().isNull()) icon_->show();
    }
    icon_->setToolTip(toolTip);
}

}  // namespace veltrano

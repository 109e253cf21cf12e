// The hour now: the window's title, the tab's hint, the tray and the marks
// of the Pianeti page's grid, kept true by the watch.

#include <QCalendarWidget>
#include <QDateTime>
#include <QSystemTrayIcon>
#include <QTabWidget>

#include "app/engine/time/date_time_fields.h"
#include "app/engine/text/hour_now_text.h"
#include "app/engine/time/local_time.h"
#include "app/engine/time/now.h"
#include "app/window/form1.h"
#include "app/window/pages/calendar_page.h"
#include "app/window/pages/planets_page.h"
#include "app/window/services/desktop_notifier.h"
#include "app/window/services/hour_now_watch.h"
#include "app/window/services/hour_tray.h"

namespace veltrano {

void TForm1::WatchTheHourNow(std::function<astro::TDateTime()> clock)
{
    HourNow = new HourNowWatch(clock ? std::move(clock) : UniversalNow, chosenZone_, this);
    connect(HourNow, &HourNowWatch::Changed, this, [this] { ShowHourNow(); });
    // Also while the window is minimised or hidden.
    connect(HourNow, &HourNowWatch::HourBegan, this, [this](const HourInForce& hour) {
        if (siteTexts_.HourNotices) DesktopNotifier().Notify(HourBeganText(hour, formats_));
    });
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new HourTray(this, siteTexts_.HourNotices);
        connect(tray_, &HourTray::NoticesToggled, this, &TForm1::SetHourNotices);
    }
}

void TForm1::SetHourNotices(bool on)
{
    siteTexts_.HourNotices = on;
    if (tray_) tray_->NoticesAction->setChecked(on);
}

void TForm1::FollowTheHourNow()
{
    HourNow->SetSite(CurrentSite());
    ShowHourNow();
}

void TForm1::ShowHourNow()
{
    const HoursNow& now = HourNow->Now();
    // A zone other than the computer's is named, as on the Calendario page.
    const QString zone = ZoneNote(chosenZone_);
    setWindowTitle(HourNowTitle(now, formats_) +
                   (zone.isEmpty() ? QString() : QStringLiteral(" — ") + zone));
    // Before the first refresh there is no site, and nothing to say.
    const QString said = now.instant == 0 ? QString()
                         : now.current    ? HourBeganText(*now.current, formats_)
                                          : NoHourNowText(now);
    PageControl1->setTabToolTip(PageControl1->indexOf(Planets), said);
    setAccessibleDescription(said);
    if (tray_ && now.instant != 0) {
        tray_->Show(LocalDateOf(now.instant, chosenZone_), UtcToLocal(now.instant, chosenZone_), said);
    }

    // Marks only on a grid that shows the week.
    std::optional<PlanetsPage::GridCell> hourNowCell;
    int todayColumn = 0;
    if (now.instant != 0 && Planets->ShowsWeek()) {
        const QDate selected = Calendar->MonthCalendar1->selectedDate();
        const QDate monday = selected.addDays(1 - selected.dayOfWeek());
        const QDate today = LocalDateOf(now.instant, chosenZone_);
        const qint64 todayOffset = monday.daysTo(today);
        if (todayOffset >= 0 && todayOffset < 7) todayColumn = static_cast<int>(todayOffset) + 1;
        if (now.current) {
            const qint64 offset = monday.daysTo(now.current->date);
            if (offset >= 0 && offset < 7)
                hourNowCell = PlanetsPage::GridCell{static_cast<int>(offset) + 1, now.current->hour.Number};
        }
    }
    Planets->MarkHourNow(hourNowCell, todayColumn);
}

}  // namespace veltrano

// The hour now: the window's title, the mark of the grid's cell in progress
// and today's heading, kept true by the watch.

#include <QCalendarWidget>
#include <QDateTime>
#include <QHeaderView>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTabWidget>

#include "app/engine/time/date_time_fields.h"
#include "app/engine/text/hour_now_text.h"
#include "app/engine/time/local_time.h"
#include "app/engine/time/now.h"
#include "app/window/form1.h"
#include "app/window/desktop_notifier.h"
#include "app/window/hour_now_watch.h"
#include "app/window/hour_tray.h"
#include "app/window/string_grid.h"

namespace veltrano {

namespace {

// The design's colours: yellow, as the values, frames the hour in progress;
// navy, as the calendar's title, underlines today's heading.
const QColor HourNowFrame(0xFF, 0xFF, 0x00);
const QColor TodayMark(0x00, 0x00, 0x80);

}  // namespace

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
    HourNow->SetSite(almanac_.site);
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
    PageControl1->setTabToolTip(PageControl1->indexOf(TabSheet2), said);
    setAccessibleDescription(said);
    if (tray_ && now.instant != 0) {
        tray_->Show(LocalDateOf(now.instant, chosenZone_), UtcToLocal(now.instant, chosenZone_), said);
    }

    // Marks only on a grid that shows the week.
    hourNowCell_.reset();
    todayColumn_ = 0;
    if (now.instant != 0 && !Pianeti->Cell(1, 0).isEmpty()) {
        const QDate monday = MonthCalendar1->selectedDate().addDays(
            1 - MonthCalendar1->selectedDate().dayOfWeek());
        const QDate today = LocalDateOf(now.instant, chosenZone_);
        const qint64 todayOffset = monday.daysTo(today);
        if (todayOffset >= 0 && todayOffset < 7) todayColumn_ = static_cast<int>(todayOffset) + 1;
        if (now.current) {
            const qint64 offset = monday.daysTo(now.current->date);
            if (offset >= 0 && offset < 7)
                hourNowCell_ = GridCell{static_cast<int>(offset) + 1, now.current->hour.Number};
        }
    }
    Pianeti->viewport()->update();
    Pianeti->horizontalHeader()->viewport()->update();
}

void TForm1::DrawHourNowMarks(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const
{
    // Two pixels of the design at any density, inside the cell.
    const qreal width = 2;
    if (hourNowCell_ && ACol == hourNowCell_->Column && ARow == hourNowCell_->Row) {
        canvas.save();
        canvas.setPen(QPen(HourNowFrame, width));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(QRectF(Rect).adjusted(width / 2, width / 2, -width / 2, -width / 2));
        canvas.restore();
    }
    if (ARow == 0 && ACol != 0 && ACol == todayColumn_)
        canvas.fillRect(QRectF(Rect.left(), Rect.bottom() + 1 - 3, Rect.width(), 3), TodayMark);
}

}  // namespace veltrano

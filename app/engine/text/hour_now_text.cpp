/*
 * Turns one HoursNow into the window title, the reason no hour runs and the notice of a new hour,
 * and finds the instant until which those texts hold.
 */
#include "app/engine/text/hour_now_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/engine/text/formatted_text.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/time/local_time.h"
#include "app/engine/text/hour_texts.h"
#include "app/engine/text/missing_text.h"

namespace veltrano {

namespace {

// The end of an hour on the zone's clock, the minute the week's table shows
// for the next hour's start.
QString EndText(const PlanetaryHour& hour, const LocaleFormats& formats)
{
    const HourMinute end = ShownClockMinute(hour.ClockEndMinutes);
    return FormatDateTime(u"hh:nn", (60.0 * end.Hour + end.Minute) / 1440, formats);
}

}  // namespace

QString HourNowTitle(const HoursNow& now, const LocaleFormats& formats)
{
    QString title = QStringLiteral("Veltrano");
    if (!now.current) return title;
    // The name comes from a table of non-empty texts, so its first letter exists; it is lowered
    // because it follows the dash.
    QString name = HourName(now.current->hour);
    name[0] = name[0].toLower();
    return title + QStringLiteral(" — %1 fino alle %2")
                       .arg(name, EndText(now.current->hour, formats));
}

QString NoHourNowText(const HoursNow& now)
{
    if (now.current) return {};
    // Without a recorded reason the general "none this day" wording is used.
    return QStringLiteral("Nessuna ora planetaria: %1")
        .arg(MissingReasonText(now.missing.value_or(MissingReason::NoneThisDay)));
}

QString HourBeganText(const HourInForce& hour, const LocaleFormats& formats)
{
    return QStringLiteral("%1, fino alle %2")
        .arg(HourName(hour.hour), EndText(hour.hour, formats));
}

astro::TDateTime NextHourBoundary(const HoursNow& now, const ZoneRuleSource& zone)
{
    // Midnight is found from the local date and then converted, not by adding 24 hours, so a day
    // on which the clock changes still ends at the right instant.
    const QDate tomorrow = LocalDateOf(now.instant, zone).addDays(1);
    astro::TDateTime boundary = UniversalFromLocal(DateToDateTime(tomorrow), zone);
    if (now.current) boundary = std::min(boundary, now.current->hour.End);
    if (now.next) boundary = std::min(boundary, now.next->hour.Start);
    return boundary;
}

}  // namespace veltrano

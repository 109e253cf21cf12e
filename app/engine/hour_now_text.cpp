/*
 * Turns the planetary hour in force, or the reason there is none, into the Italian texts of the
 * window title and the notices. Hour bounds are universal instants throughout: ClockText moves
 * them to the zone's local clock only when a text is made, while NextHourBoundary works on the
 * instants themselves. Title and notice share HourName, and the texts about a missing hour or
 * twilight share MissingReasonText.
 */
#include "app/engine/hour_now_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"
#include "app/engine/planetary_tables.h"

namespace veltrano {

namespace {

// In the order of PlanetNames.
constexpr std::array<const char*, 7> HourOfPlanet = {
    "Ora della Luna", "Ora di Saturno", "Ora di Giove", "Ora di Marte",
    "Ora del Sole",   "Ora di Venere",  "Ora di Mercurio"};
static_assert(HourOfPlanet.size() == PlanetNames.size());

QString ClockText(astro::TDateTime universal, const LocaleFormats& formats, const ZoneRuleSource& zone)
{
    return FormatDateTime(u"hh:nn", UtcToLocal(universal, zone), formats);
}

}  // namespace

QString MissingReasonText(MissingReason reason)
{
    switch (reason) {
    case MissingReason::AlwaysAbove: return QStringLiteral("sempre sopra l'orizzonte");
    case MissingReason::AlwaysBelow: return QStringLiteral("sempre sotto l'orizzonte");
    case MissingReason::NoneThisDay: break;
    }
    return QStringLiteral("nessuna in questo giorno");
}

QString TwilightMissingText(MissingReason reason, int depthDegrees)
{
    // For a twilight, "above" means above the given depth, not above the horizon: the Sun may well
    // set and still not get down to 18°, so the general wording would mislead.
    if (reason != MissingReason::AlwaysAbove) return MissingReasonText(reason);
    return QStringLiteral("il Sole non scende a %1\u00b0 sotto l'orizzonte").arg(depthDegrees);
}

QString OtherCrossingCaption(AlmanacLabel label)
{
    return label == AlmanacLabel::albas || label == AlmanacLabel::Albal ? QStringLiteral("Altra alba")
                                                                       : QStringLiteral("Altro tramonto");
}

QString HourName(const PlanetaryHour& hour)
{
    return QString::fromLatin1(HourOfPlanet.at(hour.Planet));
}

QString HourNowTitle(const HoursNow& now, const LocaleFormats& formats, const ZoneRuleSource& zone)
{
    QString title = QStringLiteral("Veltrano");
    if (!now.current) return title;
    QString name = HourName(now.current->hour);
    // The name stands in mid-sentence here. Index 0 exists because no entry of HourOfPlanet is
    // empty.
    name[0] = name[0].toLower();
    return title + QStringLiteral(" — %1 fino alle %2")
                       .arg(name, ClockText(now.current->hour.End, formats, zone));
}

QString NoHourNowText(const HoursNow& now)
{
    if (now.current) return {};
    return QStringLiteral("Nessuna ora planetaria: %1")
        .arg(MissingReasonText(now.missing.value_or(MissingReason::NoneThisDay)));
}

QString HourBeganText(const HourInForce& hour, const LocaleFormats& formats,
                      const ZoneRuleSource& zone)
{
    return QStringLiteral("%1, fino alle %2")
        .arg(HourName(hour.hour), ClockText(hour.hour.End, formats, zone));
}

astro::TDateTime NextHourBoundary(const HoursNow& now, const ZoneRuleSource& zone)
{
    // Stepping the calendar date, not adding 24 hours, keeps the boundary on local midnight when
    // the clocks change and the day lasts 23 or 25 hours.
    const QDate tomorrow = LocalDateOf(now.instant, zone).addDays(1);
    astro::TDateTime boundary = UniversalFromLocal(DateToDateTime(tomorrow), zone);
    if (now.current) boundary = std::min(boundary, now.current->hour.End);
    if (now.next) boundary = std::min(boundary, now.next->hour.Start);
    return boundary;
}

}  // namespace veltrano

#include "app/cli/now_report.h"

#include <cmath>
#include <vector>

#include "app/cli/iso_time.h"
#include "app/cli/json_report.h"
#include "app/cli/reports.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"
#include "app/engine/planetary_tables.h"

namespace veltrano {

namespace {

// Consecutive days' hours meet within the rounding of their sums; an instant
// in such a seam belongs to the hour before it.
constexpr astro::TDateTime Seam = 1.0 / 86400;

QString HourText(const HourInForce& h, const LocaleFormats& formats, const ZoneRuleSource& zone)
{
    const int ofHalf = h.hour.Daytime() ? h.hour.Number : h.hour.Number - 12;
    return QStringLiteral("%1, %2ª ora %3 (%4 di 24), dalle %5 alle %6")
        .arg(QString::fromLatin1(PlanetNames[h.hour.Planet]))
        .arg(ofHalf)
        .arg(h.hour.Daytime() ? QStringLiteral("diurna") : QStringLiteral("notturna"))
        .arg(h.hour.Number)
        .arg(FormatLongTime(UtcToLocal(h.start, zone), formats),
             FormatLongTime(UtcToLocal(h.end, zone), formats));
}

void Instant(JsonWriter& json, astro::TDateTime universal, const ZoneRuleSource& zone)
{
    json.BeginObject();
    json.Key("utc").String(IsoUtc(universal));
    json.Key("local").String(IsoLocal(universal, zone));
    json.EndObject();
}

void HourJson(JsonWriter& json, const std::optional<HourInForce>& h, const ZoneRuleSource& zone)
{
    if (!h) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("date").String(h->date.toString(Qt::ISODate));
    json.Key("number").Integer(h->hour.Number);
    json.Key("planet").String(PlanetNames[h->hour.Planet]);
    json.Key("daytime").Bool(h->hour.Daytime());
    Instant(json.Key("start"), h->start, zone);
    Instant(json.Key("end"), h->end, zone);
    json.EndObject();
}

}  // namespace

HoursNow FindHoursNow(AlmanacRun& run, astro::TDateTime universal, const ZoneRuleSource& zone)
{
    HoursNow now;
    now.instant = universal;
    const QDate today = DateTimeToDate(std::floor(UtcToLocal(universal, zone)));

    // The hours of the days around the local date, in order.
    std::vector<HourInForce> hours;
    for (int offset = -1; offset <= 1; ++offset) {
        const DayHours& day = run.Hours(today.addDays(offset));
        if (!day.hours) continue;
        const astro::TDateTime midnight = DateToDateTime(day.date);
        for (const PlanetaryHour& hour : *day.hours) {
            hours.push_back({day.date, hour,
                             UniversalFromLocal(midnight + hour.StartMinutes / 1440, zone),
                             UniversalFromLocal(midnight + hour.EndMinutes / 1440, zone)});
        }
    }
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const bool last = i + 1 == hours.size();
        if (hours[i].start <= universal && (last ? universal < hours[i].end
                                                 : universal < hours[i + 1].start)) {
            if (universal < hours[i].end + Seam) now.current = hours[i];
            if (!last) now.next = hours[i + 1];
            break;
        }
    }
    if (!now.current) now.missing = run.Hours(today).missing;
    return now;
}

QString NowText(const AlmanacRequest& request, const HoursNow& now, const LocaleFormats& formats,
                const ZoneRuleSource& zone)
{
    const astro::TDateTime local = UtcToLocal(now.instant, zone);
    QString out = QStringLiteral("Ora planetaria del %1 alle %2\n")
                      .arg(FormatDateTime(u"d mmmm yyyy", local, formats), FormatLongTime(local, formats));
    out += SiteLine(request) + u'\n';
    const auto line = [&](const char* caption, const std::optional<HourInForce>& h) {
        QString value;
        if (h) {
            value = HourText(*h, formats, zone);
        } else if (now.missing) {
            value = MissingText(*now.missing);
        } else {
            value = QStringLiteral("—");
        }
        return QStringLiteral("  %1%2\n").arg(QString::fromUtf8(caption).leftJustified(16), value);
    };
    return out + line("Ora in corso:", now.current) + line("Ora seguente:", now.next);
}

void NowJson(JsonWriter& json, const AlmanacRequest& request, const HoursNow& now,
             const ZoneRuleSource& zone)
{
    json.BeginObject();
    json.Key("schema_version").Integer(JsonSchemaVersion);
    Instant(json.Key("instant"), now.instant, zone);
    JsonSite(json, request);
    JsonTimeZone(json, zone);
    HourJson(json.Key("current"), now.current, zone);
    HourJson(json.Key("next"), now.next, zone);
    if (now.missing) {
        json.Key("missing").String(MissingReasonKey(*now.missing));
    } else {
        json.Key("missing").Null();
    }
    json.EndObject();
}

}  // namespace veltrano

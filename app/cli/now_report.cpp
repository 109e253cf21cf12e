/*
 * Finds the planetary hour in force at an instant and the one after it, and presents them as
 * Italian text or as one JSON object. FindHoursNow produces the HoursNow that both NowText and
 * NowJson read, so the two forms describe the same result. Either hour may be absent, and a single
 * reason, itself optional, serves for both.
 */
#include "app/cli/now_report.h"

#include <cmath>
#include <vector>

#include "app/engine/text/formatted_text.h"
#include "app/cli/iso_time.h"
#include "app/cli/json_report.h"
#include "app/cli/reports.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/time/local_time.h"
#include "app/engine/almanac/planetary_tables.h"
#include "app/engine/text/hour_texts.h"
#include "app/engine/text/missing_text.h"

namespace veltrano {

namespace {

QString HourText(const HourInForce& h, const LocaleFormats& formats)
{
    // The number is given twice: within its half, day or night, and among the 24.
    return QStringLiteral("%1, %2 (%3 di 24), dalle %4 alle %5")
        .arg(QString::fromLatin1(PlanetNames[h.hour.Planet]), HourOfHalfText(h.hour, true))
        .arg(h.hour.Number)
        .arg(FormatLongTime(h.hour.ClockStart, formats), FormatLongTime(h.hour.ClockEnd, formats));
}

void Instant(JsonWriter& json, astro::TDateTime universal, astro::TDateTime clock)
{
    json.BeginObject();
    json.Key("utc").String(IsoUtc(universal));
    json.Key("local").String(IsoLocal(universal, clock));
    json.EndObject();
}

void HourJson(JsonWriter& json, const std::optional<HourInForce>& h)
{
    // Null still completes the key the caller has just written.
    if (!h) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("date").String(h->date.toString(Qt::ISODate));
    json.Key("number").Integer(h->hour.Number);
    json.Key("planet").String(PlanetNames[h->hour.Planet]);
    json.Key("daytime").Bool(h->hour.Daytime());
    Instant(json.Key("start"), h->hour.Start, h->hour.ClockStart);
    Instant(json.Key("end"), h->hour.End, h->hour.ClockEnd);
    json.EndObject();
}

}  // namespace

HoursNow FindHoursNow(AlmanacRun& run, astro::TDateTime universal, const ZoneRuleSource& zone)
{
    // Hands the search to the overload that takes a function, which gets the hours of a date from
    // the run through this lambda.
    return FindHoursNow([&](const QDate& date) { return run.Hours(date); }, universal, zone);
}

QString NowText(const AlmanacRequest& request, const HoursNow& now, const LocaleFormats& formats,
                const ZoneRuleSource& zone)
{
    const astro::TDateTime local = UtcToLocal(now.instant, zone);
    QString out = QStringLiteral("Ora planetaria del %1 alle %2\n")
                      .arg(FormatDateTime(u"d mmmm yyyy", local, formats), FormatLongTime(local, formats));
    out += SiteLine(request) + u'\n';
    // Three cases: the hour itself, else the reason it is missing, else the plain mark when no
    // reason is known. Captions are padded to 16 characters after two spaces, so "Ora in corso:",
    // 13 long, gets three more and the values line up.
    const auto line = [&](const char* caption, const std::optional<HourInForce>& h) {
        QString value;
        if (h) {
            value = HourText(*h, formats);
        } else if (now.missing) {
            value = MissingText(*now.missing);
        } else {
            value = MissingMark;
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
    Instant(json.Key("instant"), now.instant, UtcToLocal(now.instant, zone));
    JsonSite(json, request);
    JsonTimeZone(json, request, zone);
    HourJson(json.Key("current"), now.current);
    HourJson(json.Key("next"), now.next);
    // Written even when both hours exist, as null, so the key is always there.
    if (now.missing) {
        json.Key("missing").String(MissingReasonKey(*now.missing));
    } else {
        json.Key("missing").Null();
    }
    json.EndObject();
}

}  // namespace veltrano

#include "app/cli/ics_report.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "app/cli/iso_time.h"
#include "app/cli/twilight_events.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/hour_now_text.h"
#include "app/engine/planetary_tables.h"
#include "astro/delta_t.h"

namespace veltrano {

namespace {

using L = AlmanacLabel;

struct DynamicalEvent {
    const char* kind;  // in the UID
    const char* summary;
    AlmanacLabel label;
};

constexpr DynamicalEvent DynamicalEvents[] = {
    {"new-moon", "Luna nuova", L::lunanuova},
    {"first-quarter", "Primo quarto", L::primoquarto},
    {"full-moon", "Luna piena", L::lunapiena},
    {"last-quarter", "Ultimo quarto", L::ultimoquarto},
    {"march-equinox", "Equinozio di primavera", L::primavera},
    {"june-solstice", "Solstizio d'estate", L::estate},
    {"september-equinox", "Equinozio d'autunno", L::autunno},
    {"december-solstice", "Solstizio d'inverno", L::inverno},
    {"perihelion", "Perielio", L::perielio},
    {"apogee", "Apogeo lunare", L::apogeo},
};

// "20240111T063613Z": the universal instant to the nearest second.
std::string IcsUtc(astro::TDateTime universal)
{
    const DateTimeFields f = DecodeDateTime(std::round(universal * 86400) / 86400);
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", f.Year, f.Month, f.Day, f.Hour,
                  f.Minute, f.Second);
    return text;
}

std::string SiteKey(const AlmanacRequest& request)
{
    char text[48];
    std::snprintf(text, sizeof text, "%+.4f%+.4f", static_cast<double>(request.site.SiteLatitude),
                  static_cast<double>(360 - request.site.SiteLongitude));
    return text;
}

}  // namespace

std::string IcsFolded(const std::string& line)
{
    std::string out;
    std::size_t start = 0;
    std::size_t room = 75;  // a continuation line gives one octet to its leading blank
    while (line.size() - start > room) {
        std::size_t end = start + room;
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
        out.append(line, start, end - start);
        out += "\r\n ";
        start = end;
        room = 74;
    }
    out.append(line, start, std::string::npos);
    out += "\r\n";
    return out;
}

std::string IcsText(const QString& text)
{
    std::string out;
    for (const char c : text.toStdString()) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\n': out += "\\n"; break;
        case '\r': break;
        default: out += c;
        }
    }
    return out;
}

IcsReport::IcsReport(const AlmanacRequest& request, const ZoneRuleSource& zone,
                     astro::TDateTime stamp)
    : request_(request), zone_(zone), stamp_(IcsUtc(stamp)), site_(SiteKey(request))
{
}

void IcsReport::Event(const std::string& uid, const QString& summary, astro::TDateTime start,
                      const astro::TDateTime* end)
{
    if (!uids_.insert(uid).second) return;  // named by an earlier day of the range
    events_ += "BEGIN:VEVENT\r\n";
    events_ += IcsFolded("UID:" + uid);
    events_ += "DTSTAMP:" + stamp_ + "\r\n";
    events_ += "DTSTART:" + IcsUtc(start) + "\r\n";
    if (end) events_ += "DTEND:" + IcsUtc(*end) + "\r\n";
    events_ += IcsFolded("SUMMARY:" + IcsText(summary));
    events_ += "TRANSP:TRANSPARENT\r\n";
    events_ += "END:VEVENT\r\n";
}

void IcsReport::Day(const CollectedAlmanac& day, AlmanacRun& run)
{
    for (const DynamicalEvent& e : DynamicalEvents) {
        const auto instant = day.instants.find(e.label);
        if (instant == day.instants.end()) continue;
        const astro::TDateTime universal = astro::UniversalFromDynamical(instant->second);
        // The minute names the event: the same instant, whichever day of the range names it.
        Event(std::string(e.kind) + '-' + IcsUtc(universal).substr(0, 13) + "@veltrano",
              QString::fromUtf8(e.summary), universal);
    }
    const std::string date = day.date.toString(QStringLiteral("yyyyMMdd")).toStdString();
    if (request_.icsSun) {
        for (const auto& [label, kind, summary] :
             {std::tuple{L::albas, "sunrise", "Alba"}, std::tuple{L::tramontos, "sunset", "Tramonto"}}) {
            const auto instant = day.instants.find(label);
            if (instant == day.instants.end() || day.missing.count(label)) continue;
            Event(std::string(kind) + '-' + date + site_ + "@veltrano", QString::fromUtf8(summary),
                  instant->second);
        }
    }
    if (request_.icsTwilight && day.twilights) {
        for (const TwilightEvent& which : TwilightEvents) {
            const DayEvent& event = EventOf(*day.twilights, which);
            if (event.missing) continue;
            Event(std::string(which.depth) + '-' + which.side + '-' + date + site_ + "@veltrano",
                  QString::fromUtf8(which.name), event.instant);
        }
    }
    if (request_.icsHours) {
        const DayHours& hours = run.Hours(day.date);
        if (!hours.hours) return;
        for (const PlanetaryHour& hour : *hours.hours) {
            const QString summary =
                QStringLiteral("%1 (%2ª %3)")
                    .arg(HourName(hour))
                    .arg(hour.Daytime() ? hour.Number : hour.Number - 12)
                    .arg(hour.Daytime() ? QStringLiteral("diurna") : QStringLiteral("notturna"));
            Event("hour-" + date + '-' + std::to_string(hour.Number) + site_ + "@veltrano", summary,
                  hour.Start, &hour.End);
        }
    }
}

std::string IcsReport::Finish()
{
    return "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Veltrano//veltrano-almanac//IT\r\n"
           "CALSCALE:GREGORIAN\r\n" +
           events_ + "END:VCALENDAR\r\n";
}

}  // namespace veltrano

/*
 * Builds an iCalendar text from the collected days. Day is called for each day and picks the
 * values the calendar carries, Event appends one block for each new uid, and Finish wraps the
 * blocks in the calendar's header and footer. The uids tie it together: they are derived from the
 * event, the date and the site, so repeated events are dropped within a run and keep their
 * identity from one run to another.
 */
#include "app/cli/ics_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <variant>
#include <vector>

#include "app/cli/iso_time.h"
#include "app/engine/text/value_table.h"
#include "app/engine/text/hour_texts.h"
#include "app/engine/text/twilight_events.h"
#include "app/engine/time/date_time_fields.h"

namespace veltrano {

namespace {

// The values the calendar carries, in the order the JSON writes them: the
// instants computed in dynamical time first, then the Sun's times.
std::vector<const ValueDescription*> CalendarValues(CalendarUse use)
{
    std::vector<const ValueDescription*> values;
    for (const ValueDescription& row : DayValues)
        if (row.calendar == use) values.push_back(&row);
    // The group decides first and the rank only within it: (1, 9) comes before (2, 1).
    std::sort(values.begin(), values.end(), [](const ValueDescription* a, const ValueDescription* b) {
        return std::pair(a->json.group, a->json.rank) < std::pair(b->json.group, b->json.rank);
    });
    return values;
}

// "20240111T063613Z": the universal instant to the nearest second.
std::string IcsUtc(astro::TDateTime universal)
{
    // The whole instant is rounded, not the seconds field, so the carry works: 23:59:59.6 becomes
    // 00:00:00 of the next day instead of a second of 60.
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
                  static_cast<double>(request.site.EastLongitude()));
    return text;
}

}  // namespace

// Lengths are counted in UTF-8 octets, not characters. A line of 100 ASCII octets becomes one of
// 75, then a blank and the other 25. The ending CRLF is added here, so callers pass the line
// without it.
std::string IcsFolded(const std::string& line)
{
    std::string out;
    std::size_t start = 0;
    std::size_t room = 75;  // a continuation line gives one octet to its leading blank
    while (line.size() - start > room) {
        // The octet at end would open the next piece. If it continues a character, the cut moves
        // back: a two-octet letter at indexes 74 and 75 goes whole to the next line.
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

// Escapes the characters that have a meaning in a text value: "a,b" becomes "a\,b". Carriage
// returns are dropped, so CRLF leaves a single \n. It must run before folding, whose line breaks
// would be escaped too.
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

// A null end makes an event without a DTEND, a moment rather than a span.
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
    // Keeps the event from marking the time as busy.
    events_ += "TRANSP:TRANSPARENT\r\n";
    events_ += "END:VEVENT\r\n";
}

void IcsReport::Day(const CollectedAlmanac& day, AlmanacRun& run)
{
    // Built on the first call and shared by later ones, since the selection depends only on the
    // table.
    static const std::vector<const ValueDescription*> instants = CalendarValues(CalendarUse::Always);
    static const std::vector<const ValueDescription*> sunTimes = CalendarValues(CalendarUse::SunTimes);
    for (const ValueDescription* row : instants) {
        const ValueData data = row->read(day.record);
        // A value of another kind has no instant to place in the calendar and is passed over.
        if (!std::holds_alternative<DynamicalInstant>(data)) continue;
        const astro::TDateTime universal = std::get<DynamicalInstant>(data).universal;
        // The minute names the event: the same instant, whichever day of the range names it.
        Event(std::string(row->calendarKey) + '-' + IcsUtc(universal).substr(0, 13) + "@veltrano",
              QString::fromUtf8(row->calendarName), universal);
    }
    const std::string date = day.date.toString(QStringLiteral("yyyyMMdd")).toStdString();
    if (request_.icsSun) {
        for (const ValueDescription* row : sunTimes) {
            const ValueData data = row->read(day.record);
            // A rise or set that does not happen that day gives no event.
            if (!std::holds_alternative<ClockedEvent>(data) || std::get<ClockedEvent>(data).missing) continue;
            Event(std::string(row->calendarKey) + '-' + date + site_ + "@veltrano",
                  QString::fromUtf8(row->calendarName), std::get<ClockedEvent>(data).instant);
        }
    }
    if (request_.icsTwilight && day.record.twilights) {
        for (const TwilightEvent& which : TwilightEvents) {
            const DayEvent& event = EventOf(*day.record.twilights, which);
            if (event.missing) continue;
            Event(std::string(which.depth) + '-' + which.side + '-' + date + site_ + "@veltrano",
                  QString::fromUtf8(which.name), event.instant);
        }
    }
    if (request_.icsHours) {
        const DayHours& hours = run.Hours(day.date);
        // Returning is enough only because this is the last block; one added below would be
        // skipped.
        if (!hours.hours) return;
        for (const PlanetaryHour& hour : *hours.hours) {
            const QString summary = QStringLiteral("%1 (%2)").arg(HourName(hour), HourOfHalfText(hour));
            // The number keeps the hours of one date apart. These are the only events with an end.
            Event("hour-" + date + '-' + std::to_string(hour.Number) + site_ + "@veltrano", summary,
                  hour.Start, &hour.End);
        }
    }
}

std::string IcsReport::Finish()
{
    // To be called after the last Day; the blocks already end in CRLF.
    return "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Veltrano//veltrano-almanac//IT\r\n"
           "CALSCALE:GREGORIAN\r\n" +
           events_ + "END:VCALENDAR\r\n";
}

}  // namespace veltrano

/*
 * Writes a collected day, or a failure to start, as JSON straight into a JsonWriter, so the order
 * of the calls is the order of the keys in the output. JsonReport::Day opens the day's object and
 * passes through the site, the zone, each group of the DayValues table, the week and the error.
 * The helpers that write one value, such as Value, DayTwilights and Week, expect their key to be
 * written just before by the caller; Group, OtherCrossings, JsonSite and JsonTimeZone add their
 * own keys to the object already open. The formatted bounds of the planetary hours stay in the
 * report from one day to the next.
 */
#include "app/cli/json_report.h"

#include <array>
#include <cmath>
#include <cstring>
#include <variant>

#include "app/cli/iso_time.h"
#include "app/engine/text/twilight_events.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/almanac/planetary_tables.h"

namespace veltrano {

namespace {

// A number with its window text.
void Quantity(JsonWriter& json, const char* unit, double value, const QString& text)
{
    json.BeginObject();
    json.Key(unit).Number(value);
    json.Key("text").String(text);
    json.EndObject();
}

// An instant of the day as the zone's clock read it, with its window text.
void LocalInstant(JsonWriter& json, astro::TDateTime universal, astro::TDateTime clock, const QString& text)
{
    json.BeginObject();
    json.Key("utc").String(IsoUtc(universal));
    json.Key("local").String(IsoLocal(universal, clock));
    json.Key("text").String(text);
    json.EndObject();
}

// The time as computed carries no zone mark, because it is dynamical time; the universal and local
// texts come from the converted instant. Delta T is rounded to a tenth of a second: 69.184 becomes
// 691.84, then 692, then 69.2.
void DynamicalEvent(JsonWriter& json, const DynamicalInstant& instant, const QString& text)
{
    json.BeginObject();
    json.Key("computed").String(IsoPlain(instant.dynamical));
    json.Key("text").String(text);
    json.Key("utc").String(IsoUtc(instant.universal));
    json.Key("local").String(IsoLocal(instant.universal, instant.clock));
    json.Key("delta_t_seconds").Number(std::round(instant.DeltaTSeconds() * 10) / 10);
    json.EndObject();
}

// A value of the day as its kind writes it, null where it has no text.
void Value(JsonWriter& json, const ValueDescription& row, const CollectedAlmanac& day)
{
    const ShownValue& shown = day.texts[row.value];
    const ValueData data = row.read(day.record);
    // A value needs both its text and its data; lacking either, it becomes null here, before any
    // std::get. Past this point the row's kind alone picks the alternative, so a row whose read()
    // yields another type than its kind expects would throw std::bad_variant_access.
    if (!shown.text || std::holds_alternative<std::monostate>(data)) {
        json.Null();
        return;
    }
    const QString& text = *shown.text;
    switch (row.kind) {
    case ValueKind::Percent:
        // The record holds a fraction: 0.25 is written as 25.
        Quantity(json, "percent", static_cast<double>(std::get<astro::Extended>(data) * 100), text);
        return;
    case ValueKind::Days: Quantity(json, "days", static_cast<double>(std::get<astro::Extended>(data)), text); return;
    case ValueKind::PhaseWord: json.String(text); return;
    case ValueKind::ClockEvent: {
        const ClockedEvent& event = std::get<ClockedEvent>(data);
        LocalInstant(json, event.instant, event.local, text);
        return;
    }
    case ValueKind::Instant:
    case ValueKind::SeasonInstant: DynamicalEvent(json, std::get<DynamicalInstant>(data), text); return;
    case ValueKind::Length:
        // The minutes are dereferenced untested, so a length that has a text must also have its
        // minutes.
        Quantity(json, "minutes", static_cast<double>(*std::get<DayLength>(data).minutes), text);
        return;
    case ValueKind::HourLength: Quantity(json, "minutes", std::get<DayLength>(data).HourMinutes(), text); return;
    }
}

// The table's values of each JSON group, in the order of their ranks.
const std::vector<const ValueDescription*>& MembersOf(JsonGroup group)
{
    // Built once, on the first call, and shared by every report afterwards. The lists point into
    // DayValues instead of copying its rows.
    static const auto members = [] {
        // TopLevel must remain the highest enumerator, since its value plus one is the size of the
        // array.
        std::array<std::vector<const ValueDescription*>, static_cast<std::size_t>(JsonGroup::TopLevel) + 1> byGroup;
        for (const ValueDescription& row : DayValues) {
            auto& list = byGroup[static_cast<std::size_t>(row.json.group)];
            // Rows may come in any order: rank 2 first makes the list three long, and ranks 0 and
            // 1 fill their slots later. The ranks of a group must run from 0 without gaps or
            // repeats, because an unfilled slot stays a null pointer that Group would dereference,
            // and a repeated rank replaces the earlier row.
            if (list.size() <= static_cast<std::size_t>(row.json.rank))
                list.resize(static_cast<std::size_t>(row.json.rank) + 1);
            list[static_cast<std::size_t>(row.json.rank)] = &row;
        }
        return byGroup;
    }();
    return members[static_cast<std::size_t>(group)];
}

// Null for TopLevel tells Group to open no object, so that those values land directly in the day's
// own.
const char* GroupKey(JsonGroup group)
{
    switch (group) {
    case JsonGroup::Moon: return "moon";
    case JsonGroup::NextPhases: return "next_phases";
    case JsonGroup::Sun: return "sun";
    case JsonGroup::Seasons: return "seasons";
    case JsonGroup::TopLevel: break;
    }
    return nullptr;
}

// Each depth's dawn and dusk as the other risings and settings, with the
// reasons of those that do not happen in the depth's own `missing`.
void DayTwilights(JsonWriter& json, const CollectedAlmanac& day)
{
    const std::optional<Twilights>& twilights = day.record.twilights;
    if (!twilights || !day.texts.twilights) {
        json.Null();
        return;
    }
    json.BeginObject();
    for (const char* depth : {"civil", "nautical", "astronomical"}) {
        json.Key(depth).BeginObject();
        std::vector<const TwilightEvent*> missing;
        // The index i serves both the table of events and the day's texts, so the two must keep
        // the same order. The whole table is scanned for each depth, which leaves the output in
        // the order of the depths above whatever the order of the table.
        for (std::size_t i = 0; i < TwilightEvents.size(); ++i) {
            const TwilightEvent& which = TwilightEvents[i];
            if (std::strcmp(which.depth, depth) != 0) continue;
            const ClockedEvent& event = EventOf(*twilights, which);
            if (event.missing) {
                json.Key(which.side).Null();
                missing.push_back(&which);
            } else {
                LocalInstant(json.Key(which.side), event.instant, event.local, (*day.texts.twilights)[i]);
            }
        }
        // The reasons wait until both sides are written, since the writer cannot go back to an
        // earlier place. The object appears even when it is empty.
        json.Key("missing").BeginObject();
        for (const TwilightEvent* which : missing)
            json.Key(which->side).String(MissingReasonKey(*EventOf(*twilights, *which).missing));
        json.EndObject();
        json.EndObject();
    }
    json.EndObject();
}

// The day's other sunrises and sunsets, only on days that have them.
void OtherCrossings(JsonWriter& json, const CollectedAlmanac& day)
{
    const std::optional<SunDay>& sun = day.record.sun;
    if (!sun) return;
    // Each tuple pairs a list of crossings with its texts by pointer, without copying; the two
    // lists must be equally long, as one index reads both.
    for (const auto& [key, others, others_texts] :
         {std::tuple{"other_rises", &sun->otherRises, &day.texts.otherRises},
          std::tuple{"other_sets", &sun->otherSets, &day.texts.otherSets}}) {
        if (others->empty()) continue;
        json.Key(key).BeginArray();
        for (std::size_t i = 0; i < others->size(); ++i)
            LocalInstant(json, (*others)[i].instant, (*others)[i].local, (*others_texts)[i]);
        json.EndArray();
    }
}

// A group's values from the table, in their ranks: the Moon's phase angle
// follows its phase word, the Sun's twilights and other crossings its
// values; then the reasons of those that do not exist that day.
void Group(JsonWriter& json, const CollectedAlmanac& day, JsonGroup group)
{
    const char* key = GroupKey(group);
    if (key) json.Key(key).BeginObject();
    const std::vector<const ValueDescription*>& members = MembersOf(group);
    bool mayBeMissing = false;
    for (const ValueDescription* row : members) {
        Value(json.Key(row->json.key), *row, day);
        // Depends on the kinds of the rows and not on the day, so a group that can lack values has
        // its "missing" object every day, empty when nothing is lacking.
        mayBeMissing = mayBeMissing || MayBeMissing(row->kind);
        if (row->kind == ValueKind::PhaseWord) {
            if (day.record.phaseAngle) {
                json.Key("phase_angle").Number(static_cast<double>(*day.record.phaseAngle));
            } else {
                json.Key("phase_angle").Null();
            }
        }
    }
    // The twilight key can be written in advance because DayTwilights writes a value in every
    // case, null included. OtherCrossings may write nothing, and a key without a value would break
    // the JSON, so it writes its keys itself.
    if (group == JsonGroup::Sun) {
        DayTwilights(json.Key("twilight"), day);
        OtherCrossings(json, day);
    }
    if (mayBeMissing) {
        json.Key("missing").BeginObject();
        for (const ValueDescription* row : members)
            if (const std::optional<MissingReason>& why = day.texts[row->value].missing)
                json.Key(row->json.key).String(MissingReasonKey(*why));
        json.EndObject();
    }
    if (key) json.EndObject();
}

}  // namespace

// The switch has no default, so that a compiler can warn about a new reason left out; such a
// reason would come out as "none_this_day".
const char* MissingReasonKey(MissingReason reason)
{
    switch (reason) {
    case MissingReason::AlwaysAbove: return "always_above";
    case MissingReason::AlwaysBelow: return "always_below";
    case MissingReason::NoneThisDay: break;
    }
    return "none_this_day";
}

// Only references are kept: the request and the zone source must outlive the report.
JsonReport::JsonReport(const AlmanacRequest& request, const ZoneRuleSource& zone)
    : request_(request), zone_(zone)
{
}

void JsonReport::Day(JsonWriter& json, const CollectedAlmanac& day)
{
    json.BeginObject();
    json.Key("schema_version").Integer(JsonSchemaVersion);
    json.Key("date").String(day.date.toString(Qt::ISODate));
    JsonSite(json, request_);
    JsonTimeZone(json, request_, zone_);
    for (const JsonGroup group :
         {JsonGroup::Moon, JsonGroup::NextPhases, JsonGroup::Sun, JsonGroup::Seasons, JsonGroup::TopLevel})
        Group(json, day, group);

    // The key is present only if the week was asked for; a week that was asked for but not
    // collected gives an empty array, not null.
    if (request_.week) {
        if (day.week) {
            Week(json.Key("week"), *day.week);
        } else {
            json.Key("week").BeginArray();
            json.EndArray();
        }
    }
    // The error comes after the values, so a day that failed is still a complete object with
    // whatever was collected.
    if (!day.error.isEmpty()) {
        json.Key("error").BeginObject();
        json.Key("message").String(day.error);
        json.EndObject();
    }
    json.EndObject();
}

// Gives one bound more than there are hours: 24 hours make 25 bounds, and hour i runs from bound i
// to bound i + 1. This relies on each hour ending where the next starts. The day must have hours,
// and at least one, because back() is called on them.
const std::vector<JsonReport::HourBound>& JsonReport::Bounds(const DayHours& day)
{
    const auto known = bounds_.find(day.date.toJulianDay());
    // The date alone is the key, so within one report a date must keep the same hours. The
    // reference returned stays valid as more days are added, since std::map does not move its
    // elements.
    if (known != bounds_.end()) return known->second;
    std::vector<HourBound> bounds;
    const auto add = [&](astro::TDateTime universal, astro::TDateTime clock) {
        bounds.push_back({IsoUtc(universal), IsoLocal(universal, clock)});
    };
    for (const PlanetaryHour& hour : *day.hours) add(hour.Start, hour.ClockStart);
    add(day.hours->back().End, day.hours->back().ClockEnd);
    return bounds_.emplace(day.date.toJulianDay(), std::move(bounds)).first->second;
}

void JsonReport::Week(JsonWriter& json, const WeekHours& week)
{
    json.BeginArray();
    for (const DayHours& day : week.days) {
        // Qt counts weekdays from 1 for Monday to 7 for Sunday, the tables from 0. Metals and
        // colours alternate in one table: Wednesday is 3, so index 2, with its metal at 4 and its
        // colour at 5.
        const auto weekday = static_cast<std::size_t>(day.date.dayOfWeek() - 1);
        json.BeginObject();
        json.Key("date").String(day.date.toString(Qt::ISODate));
        json.Key("weekday").String(DayNames[weekday]);
        json.Key("ruler").String(PlanetNames[DayRulers[weekday]]);
        json.Key("metal").String(MetalsAndColours[2 * weekday]);
        json.Key("colour").String(MetalsAndColours[2 * weekday + 1]);
        if (day.hours) {
            const std::vector<HourBound>& bounds = Bounds(day);
            json.Key("hours").BeginArray();
            for (std::size_t i = 0; i < day.hours->size(); ++i) {
                const PlanetaryHour& hour = (*day.hours)[i];
                // The start and end objects opened inside stay on this line too.
                json.BeginOneLineObject();
                json.Key("number").Integer(hour.Number);
                json.Key("planet").String(PlanetNames[hour.Planet]);
                json.Key("daytime").Bool(hour.Daytime());
                for (const auto& [key, bound] :
                     {std::pair{"start", &bounds[i]}, std::pair{"end", &bounds[i + 1]}}) {
                    json.Key(key).BeginObject();
                    json.Key("utc").String(bound->utc);
                    json.Key("local").String(bound->local);
                    json.EndObject();
                }
                json.EndObject();
            }
            json.EndArray();
        } else {
            json.Key("hours").Null();
        }
        // Why the day has no hours, or no night hours after its day hours.
        if (day.missing) {
            json.Key("missing").String(MissingReasonKey(*day.missing));
        } else {
            json.Key("missing").Null();
        }
        json.EndObject();
    }
    json.EndArray();
}

void JsonSite(JsonWriter& json, const AlmanacRequest& request)
{
    json.Key("site").BeginObject();
    json.Key("latitude").Number(static_cast<double>(request.site.SiteLatitude));
    json.Key("longitude").Number(static_cast<double>(request.site.EastLongitude()));
    json.Key("latitude_text").String(request.latitudeText);
    json.Key("longitude_text").String(request.longitudeText);
    json.EndObject();
}

void JsonTimeZone(JsonWriter& json, const AlmanacRequest& request, const ZoneRuleSource& zone)
{
    const QByteArray tz = qgetenv("TZ");
    const std::optional<ZoneRule> rule = zone.ReadRule();
    QString name = request.zone.name;
    // The name chosen for the request wins, then the name in the rule that was read, then the raw
    // text of TZ. If all are empty the name is null.
    if (name.isEmpty()) name = rule ? QString::fromUtf8(rule->Name()) : QString::fromLocal8Bit(tz);
    json.Key("time_zone").BeginObject();
    if (name.isEmpty()) {
        json.Key("name").Null();
    } else {
        json.Key("name").String(name);
    }
    const char* source = request.zone.origin == ZoneOrigin::Place    ? "place"
                         : request.zone.origin == ZoneOrigin::Option ? "option"
                                                                     : "system";
    json.Key("source").String(source);
    // qgetenv gives an empty array both for an unset and for an empty TZ, so both are written as
    // null.
    if (tz.isEmpty()) {
        json.Key("tz").Null();
    } else {
        json.Key("tz").String(QString::fromLocal8Bit(tz));
    }
    json.Key("rule_found").Bool(rule.has_value());
    json.EndObject();
}

void JsonError(JsonWriter& json, const QString& message, const QString& file, int line)
{
    json.BeginObject();
    json.Key("schema_version").Integer(JsonSchemaVersion);
    json.Key("error").BeginObject();
    json.Key("message").String(message);
    // A line number is written only along with a file, and only above 0, the default that stands
    // for no line.
    if (!file.isEmpty()) {
        json.Key("file").String(file);
        if (line > 0) json.Key("line").Integer(line);
    }
    json.EndObject();
    json.EndObject();
}

}  // namespace veltrano

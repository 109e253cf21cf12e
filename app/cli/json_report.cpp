#include "app/cli/json_report.h"

#include <cmath>
#include <cstring>

#include "app/cli/iso_time.h"
#include "app/cli/twilight_events.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/planetary_tables.h"
#include "astro/delta_t.h"

namespace veltrano {

namespace {

using L = AlmanacLabel;

struct Keyed {
    const char* key;
    AlmanacLabel label;
};

constexpr Keyed Phases[] = {{"new", L::lunanuova},
                            {"first_quarter", L::primoquarto},
                            {"full", L::lunapiena},
                            {"last_quarter", L::ultimoquarto}};
constexpr Keyed Seasons[] = {{"march_equinox", L::primavera},
                             {"june_solstice", L::estate},
                             {"september_equinox", L::autunno},
                             {"december_solstice", L::inverno}};

const QString* Text(const CollectedAlmanac& day, AlmanacLabel label)
{
    const auto it = day.labels.find(label);
    return it == day.labels.end() || day.missing.count(label) ? nullptr : &it->second;
}

void TextOrNull(JsonWriter& json, const QString* text)
{
    if (text) {
        json.String(*text);
    } else {
        json.Null();
    }
}

// A number with its window text, or null.
void Quantity(JsonWriter& json, const CollectedAlmanac& day, AlmanacLabel label, const char* unit,
              std::optional<double> value)
{
    const QString* text = Text(day, label);
    if (!value || !text) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key(unit).Number(*value);
    json.Key("text").String(*text);
    json.EndObject();
}

// The reasons of the group's values that do not exist that day.
void Missing(JsonWriter& json, const CollectedAlmanac& day, std::initializer_list<Keyed> values)
{
    json.Key("missing").BeginObject();
    for (const Keyed& v : values) {
        const auto it = day.missing.find(v.label);
        if (it != day.missing.end()) json.Key(v.key).String(MissingReasonKey(it->second));
    }
    json.EndObject();
}

}  // namespace

const char* MissingReasonKey(MissingReason reason)
{
    switch (reason) {
    case MissingReason::AlwaysAbove: return "always_above";
    case MissingReason::AlwaysBelow: return "always_below";
    case MissingReason::NoneThisDay: break;
    }
    return "none_this_day";
}

JsonReport::JsonReport(const AlmanacRequest& request, const ZoneRuleSource& zone)
    : request_(request), zone_(zone)
{
}

void JsonReport::LocalEvent(JsonWriter& json, const CollectedAlmanac& day, AlmanacLabel label)
{
    const QString* text = Text(day, label);
    const auto instant = day.instants.find(label);
    if (!text || instant == day.instants.end()) {
        json.Null();
        return;
    }
    LocalInstant(json, instant->second, *text);
}

void JsonReport::LocalInstant(JsonWriter& json, astro::TDateTime universal, const QString& text)
{
    json.BeginObject();
    json.Key("utc").String(IsoUtc(universal));
    json.Key("local").String(IsoLocal(universal, zone_));
    json.Key("text").String(text);
    json.EndObject();
}

// Each depth's dawn and dusk as the other risings and settings, with the
// reasons of those that do not happen in the depth's own `missing`.
void JsonReport::DayTwilights(JsonWriter& json, const CollectedAlmanac& day)
{
    if (!day.twilights) {
        json.Null();
        return;
    }
    json.BeginObject();
    for (const char* depth : {"civil", "nautical", "astronomical"}) {
        json.Key(depth).BeginObject();
        std::vector<const TwilightEvent*> missing;
        for (std::size_t i = 0; i < TwilightEvents.size(); ++i) {
            const TwilightEvent& which = TwilightEvents[i];
            if (std::strcmp(which.depth, depth) != 0) continue;
            const DayEvent& event = EventOf(*day.twilights, which);
            if (event.missing) {
                json.Key(which.side).Null();
                missing.push_back(&which);
            } else {
                LocalInstant(json.Key(which.side), event.instant, day.twilightTexts[i]);
            }
        }
        json.Key("missing").BeginObject();
        for (const TwilightEvent* which : missing)
            json.Key(which->side).String(MissingReasonKey(*EventOf(*day.twilights, *which).missing));
        json.EndObject();
        json.EndObject();
    }
    json.EndObject();
}

void JsonReport::DynamicalEvent(JsonWriter& json, const CollectedAlmanac& day, AlmanacLabel label)
{
    const QString* text = Text(day, label);
    const auto instant = day.instants.find(label);
    if (!text || instant == day.instants.end()) {
        json.Null();
        return;
    }
    const astro::TDateTime universal = astro::UniversalFromDynamical(instant->second);
    json.BeginObject();
    json.Key("computed").String(IsoPlain(instant->second));
    json.Key("text").String(*text);
    json.Key("utc").String(IsoUtc(universal));
    json.Key("local").String(IsoLocal(universal, zone_));
    json.Key("delta_t_seconds").Number(std::round((instant->second - universal) * 864000) / 10);
    json.EndObject();
}

void JsonReport::Day(JsonWriter& json, const CollectedAlmanac& day)
{
    json.BeginObject();
    json.Key("schema_version").Integer(JsonSchemaVersion);
    json.Key("date").String(day.date.toString(Qt::ISODate));
    JsonSite(json, request_);
    JsonTimeZone(json, request_, zone_);

    const std::optional<MoonNumbers>& moon = day.moon;
    json.Key("moon").BeginObject();
    Quantity(json.Key("illumination"), day, L::LabelPercentualeLuna, "percent",
             moon ? std::optional(moon->illuminationPercent) : std::nullopt);
    Quantity(json.Key("age"), day, L::EtaLunare, "days",
             moon ? std::optional(moon->ageDays) : std::nullopt);
    TextOrNull(json.Key("phase"), Text(day, L::fase));
    if (moon) {
        json.Key("phase_angle").Number(moon->phaseAngle);
    } else {
        json.Key("phase_angle").Null();
    }
    LocalEvent(json.Key("rise"), day, L::Albal);
    LocalEvent(json.Key("transit"), day, L::Culminel);
    LocalEvent(json.Key("set"), day, L::tramontol);
    Missing(json, day, {{"rise", L::Albal}, {"transit", L::Culminel}, {"set", L::tramontol}});
    json.EndObject();

    json.Key("next_phases").BeginObject();
    for (const Keyed& p : Phases) DynamicalEvent(json.Key(p.key), day, p.label);
    json.EndObject();

    const auto minutes = [](std::optional<double> hourMinutes) {
        return hourMinutes ? std::optional(std::round(*hourMinutes * 12)) : std::nullopt;
    };
    json.Key("sun").BeginObject();
    LocalEvent(json.Key("rise"), day, L::albas);
    LocalEvent(json.Key("transit"), day, L::culmines);
    LocalEvent(json.Key("set"), day, L::tramontos);
    Quantity(json.Key("day_length"), day, L::DurataGiorno, "minutes", minutes(day.DayHourMinutes));
    Quantity(json.Key("night_length"), day, L::duratanotte, "minutes", minutes(day.NightHourMinutes));
    Quantity(json.Key("day_hour_length"), day, L::LabelOraMagica, "minutes", day.DayHourMinutes);
    Quantity(json.Key("night_hour_length"), day, L::labeloramagicanotte, "minutes",
             day.NightHourMinutes);
    DayTwilights(json.Key("twilight"), day);
    // The day's other sunrises and sunsets, only on days that have them.
    for (const auto& [key, label] : {std::pair{"other_rises", L::albas}, std::pair{"other_sets", L::tramontos}}) {
        const auto others = day.otherCrossings.find(label);
        if (others == day.otherCrossings.end()) continue;
        const std::vector<QString>& texts = day.otherCrossingTexts.at(label);
        json.Key(key).BeginArray();
        for (std::size_t i = 0; i < others->second.size(); ++i)
            LocalInstant(json, others->second[i].instant, texts[i]);
        json.EndArray();
    }
    Missing(json, day,
            {{"rise", L::albas}, {"transit", L::culmines}, {"set", L::tramontos},
             {"day_length", L::DurataGiorno}, {"night_length", L::duratanotte},
             {"day_hour_length", L::LabelOraMagica}, {"night_hour_length", L::labeloramagicanotte}});
    json.EndObject();

    json.Key("seasons").BeginObject();
    for (const Keyed& s : Seasons) DynamicalEvent(json.Key(s.key), day, s.label);
    json.EndObject();
    DynamicalEvent(json.Key("perihelion"), day, L::perielio);
    DynamicalEvent(json.Key("apogee"), day, L::apogeo);

    if (request_.week) Week(json.Key("week"), day.week);
    if (!day.error.isEmpty()) {
        json.Key("error").BeginObject();
        json.Key("message").String(day.error);
        json.EndObject();
    }
    json.EndObject();
}

const std::vector<JsonReport::HourBound>& JsonReport::Bounds(const DayHours& day)
{
    const auto known = bounds_.find(day.date.toJulianDay());
    if (known != bounds_.end()) return known->second;
    std::vector<HourBound> bounds;
    const auto add = [&](astro::TDateTime universal) {
        bounds.push_back({IsoUtc(universal), IsoLocal(universal, zone_)});
    };
    for (const PlanetaryHour& hour : *day.hours) add(hour.Start);
    add(day.hours->back().End);
    return bounds_.emplace(day.date.toJulianDay(), std::move(bounds)).first->second;
}

void JsonReport::Week(JsonWriter& json, const std::vector<DayHours>& week)
{
    json.BeginArray();
    for (const DayHours& day : week) {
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
    json.Key("longitude").Number(static_cast<double>(360 - request.site.SiteLongitude));
    json.Key("latitude_text").String(request.latitudeText);
    json.Key("longitude_text").String(request.longitudeText);
    json.EndObject();
}

void JsonTimeZone(JsonWriter& json, const AlmanacRequest& request, const ZoneRuleSource& zone)
{
    const QByteArray tz = qgetenv("TZ");
    const std::optional<ZoneRule> rule = zone.ReadRule();
    QString name = request.zone.name;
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
    if (!file.isEmpty()) {
        json.Key("file").String(file);
        if (line > 0) json.Key("line").Integer(line);
    }
    json.EndObject();
    json.EndObject();
}

}  // namespace veltrano

#include "app/cli/json_report.h"

#include <cmath>
#include <cstring>

#include "app/cli/iso_time.h"
#include "app/engine/text/twilight_events.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/almanac/planetary_tables.h"

namespace veltrano {

namespace {

using V = DayValue;

void TextOrNull(JsonWriter& json, const std::optional<QString>& text)
{
    if (text) {
        json.String(*text);
    } else {
        json.Null();
    }
}

// A number with its window text, or null.
void Quantity(JsonWriter& json, const ShownValue& shown, const char* unit, std::optional<double> value)
{
    if (!value || !shown.text) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key(unit).Number(*value);
    json.Key("text").String(*shown.text);
    json.EndObject();
}

// The reasons of the group's values that do not exist that day.
void Missing(JsonWriter& json, const DayTexts& texts, std::initializer_list<std::pair<const char*, V>> values)
{
    json.Key("missing").BeginObject();
    for (const auto& [key, value] : values)
        if (const std::optional<MissingReason>& why = texts[value].missing)
            json.Key(key).String(MissingReasonKey(*why));
    json.EndObject();
}

template <typename T>
std::optional<double> AsNumber(const std::optional<T>& value, double scale = 1)
{
    return value ? std::optional(static_cast<double>(*value * scale)) : std::nullopt;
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

void JsonReport::LocalEvent(JsonWriter& json, const std::optional<ClockedEvent>& event, const ShownValue& shown)
{
    if (!event || event->missing || !shown.text) {
        json.Null();
        return;
    }
    LocalInstant(json, event->instant, *shown.text);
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
    const std::optional<Twilights>& twilights = day.record.twilights;
    if (!twilights || !day.texts.twilights) {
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
            const DayEvent& event = EventOf(*twilights, which);
            if (event.missing) {
                json.Key(which.side).Null();
                missing.push_back(&which);
            } else {
                LocalInstant(json.Key(which.side), event.instant, (*day.texts.twilights)[i]);
            }
        }
        json.Key("missing").BeginObject();
        for (const TwilightEvent* which : missing)
            json.Key(which->side).String(MissingReasonKey(*EventOf(*twilights, *which).missing));
        json.EndObject();
        json.EndObject();
    }
    json.EndObject();
}

void JsonReport::DynamicalEvent(JsonWriter& json, const std::optional<DynamicalInstant>& instant,
                                const ShownValue& shown)
{
    if (!instant || !shown.text) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("computed").String(IsoPlain(instant->dynamical));
    json.Key("text").String(*shown.text);
    json.Key("utc").String(IsoUtc(instant->universal));
    json.Key("local").String(IsoLocal(instant->universal, zone_));
    json.Key("delta_t_seconds").Number(std::round((instant->dynamical - instant->universal) * 864000) / 10);
    json.EndObject();
}

void JsonReport::Day(JsonWriter& json, const CollectedAlmanac& day)
{
    const DayRecord& record = day.record;
    const DayTexts& texts = day.texts;
    json.BeginObject();
    json.Key("schema_version").Integer(JsonSchemaVersion);
    json.Key("date").String(day.date.toString(Qt::ISODate));
    JsonSite(json, request_);
    JsonTimeZone(json, request_, zone_);

    json.Key("moon").BeginObject();
    Quantity(json.Key("illumination"), texts[V::MoonIllumination], "percent",
             AsNumber(record.litFraction, 100));
    Quantity(json.Key("age"), texts[V::MoonAge], "days", AsNumber(record.ageDays));
    TextOrNull(json.Key("phase"), texts[V::MoonPhase].text);
    if (record.phaseAngle) {
        json.Key("phase_angle").Number(static_cast<double>(*record.phaseAngle));
    } else {
        json.Key("phase_angle").Null();
    }
    const auto moonEvent = [&](ClockedEvent MoonEvents::*which) {
        return record.moon ? std::optional((*record.moon).*which) : std::nullopt;
    };
    LocalEvent(json.Key("rise"), moonEvent(&MoonEvents::rise), texts[V::MoonRise]);
    LocalEvent(json.Key("transit"), moonEvent(&MoonEvents::transit), texts[V::MoonTransit]);
    LocalEvent(json.Key("set"), moonEvent(&MoonEvents::set), texts[V::MoonSet]);
    Missing(json, texts, {{"rise", V::MoonRise}, {"transit", V::MoonTransit}, {"set", V::MoonSet}});
    json.EndObject();

    json.Key("next_phases").BeginObject();
    for (const auto& [key, phase, value] :
         {std::tuple{"new", Phase::New, V::NewMoon},
          std::tuple{"first_quarter", Phase::FirstQuarter, V::FirstQuarter},
          std::tuple{"full", Phase::Full, V::FullMoon},
          std::tuple{"last_quarter", Phase::LastQuarter, V::LastQuarter}})
        DynamicalEvent(json.Key(key), record.NextPhase(phase), texts[value]);
    json.EndObject();

    const std::optional<SunDay>& sun = record.sun;
    const auto sunEvent = [&](ClockedEvent SunDay::*which) {
        return sun ? std::optional((*sun).*which) : std::nullopt;
    };
    const auto minutes = [&](DayLength SunDay::*which) {
        return sun ? AsNumber(((*sun).*which).minutes) : std::nullopt;
    };
    const auto hourMinutes = [&](DayLength SunDay::*which) {
        return sun && ((*sun).*which).minutes ? std::optional(((*sun).*which).HourMinutes()) : std::nullopt;
    };
    json.Key("sun").BeginObject();
    LocalEvent(json.Key("rise"), sunEvent(&SunDay::rise), texts[V::SunRise]);
    LocalEvent(json.Key("transit"), sunEvent(&SunDay::transit), texts[V::SunTransit]);
    LocalEvent(json.Key("set"), sunEvent(&SunDay::set), texts[V::SunSet]);
    Quantity(json.Key("day_length"), texts[V::DayLength], "minutes", minutes(&SunDay::day));
    Quantity(json.Key("night_length"), texts[V::NightLength], "minutes", minutes(&SunDay::night));
    Quantity(json.Key("day_hour_length"), texts[V::DayHourLength], "minutes", hourMinutes(&SunDay::day));
    Quantity(json.Key("night_hour_length"), texts[V::NightHourLength], "minutes", hourMinutes(&SunDay::night));
    DayTwilights(json.Key("twilight"), day);
    // The day's other sunrises and sunsets, only on days that have them.
    if (sun) {
        for (const auto& [key, others, others_texts] :
             {std::tuple{"other_rises", &sun->otherRises, &texts.otherRises},
              std::tuple{"other_sets", &sun->otherSets, &texts.otherSets}}) {
            if (others->empty()) continue;
            json.Key(key).BeginArray();
            for (std::size_t i = 0; i < others->size(); ++i)
                LocalInstant(json, (*others)[i].instant, (*others_texts)[i]);
            json.EndArray();
        }
    }
    Missing(json, texts,
            {{"rise", V::SunRise}, {"transit", V::SunTransit}, {"set", V::SunSet}, {"day_length", V::DayLength},
             {"night_length", V::NightLength}, {"day_hour_length", V::DayHourLength},
             {"night_hour_length", V::NightHourLength}});
    json.EndObject();

    json.Key("seasons").BeginObject();
    for (const auto& [key, season, value] :
         {std::tuple{"march_equinox", SeasonStart::MarchEquinox, V::MarchEquinox},
          std::tuple{"june_solstice", SeasonStart::JuneSolstice, V::JuneSolstice},
          std::tuple{"september_equinox", SeasonStart::SeptemberEquinox, V::SeptemberEquinox},
          std::tuple{"december_solstice", SeasonStart::DecemberSolstice, V::DecemberSolstice}})
        DynamicalEvent(json.Key(key), record.Season(season), texts[value]);
    json.EndObject();
    DynamicalEvent(json.Key("perihelion"), record.perihelion, texts[V::Perihelion]);
    DynamicalEvent(json.Key("apogee"), record.apogee, texts[V::Apogee]);

    if (request_.week) {
        if (day.week) {
            Week(json.Key("week"), *day.week);
        } else {
            json.Key("week").BeginArray();
            json.EndArray();
        }
    }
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

void JsonReport::Week(JsonWriter& json, const WeekHours& week)
{
    json.BeginArray();
    for (const DayHours& day : week.days) {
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

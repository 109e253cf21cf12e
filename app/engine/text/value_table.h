#pragma once

// One description per value of the day: what it is called, how it is
// written, where the JSON puts it and whether the calendar file carries it.
// The window's labels, the text report, the JSON and the calendar file all
// read the day's values through this table, so that a value added to the
// record takes one row here and no change to the outputs' code.

#include <cstddef>
#include <iterator>
#include <variant>

#include <QString>

#include "app/engine/almanac/day_record.h"
#include "app/engine/text/day_value.h"

namespace veltrano {

// How a value is written, in its text and in the JSON.
enum class ValueKind {
    Percent,        // a fraction as a percentage, "45,3%"; JSON {"percent", "text"}
    Days,           // a number of days, "12,4 giorni"; JSON {"days", "text"}
    PhaseWord,      // "Crescente"; JSON its text
    ClockEvent,     // a time of day on the zone's clock, "07:36:13", or why the day has none;
                    // JSON {"utc", "local", "text"}
    Instant,        // an instant computed in dynamical time, on the clock "11/01/24  12:57";
                    // JSON {"computed", "text", "utc", "local", "delta_t_seconds"}
    SeasonInstant,  // the same, its month in words: "20 marzo 2024  04:06"
    Length,         // real time between two events, "10h 34m", or why none; JSON {"minutes", "text"}
    HourLength,     // one twelfth of such a length, "52,8 m", or why none; JSON {"minutes", "text"}
};

// Whether a kind of value may not exist on a day, with a reason.
constexpr bool MayBeMissing(ValueKind kind)
{
    return kind == ValueKind::ClockEvent || kind == ValueKind::Length || kind == ValueKind::HourLength;
}

// A value as the record holds it, of the type its kind reads: the lit
// fraction or the age (astro::Extended), the phase word, an event on the
// clock, an instant computed in dynamical time, a length. Nothing where the
// step that computes it was not reached.
using ValueData =
    std::variant<std::monostate, astro::Extended, PhaseWord, ClockedEvent, DynamicalInstant, DayLength>;
using ReadValue = ValueData (*)(const DayRecord&);

// Where the text report lists a value: the Calendario page's Moon, the Sun's
// events (followed by the other crossings and the twilights), the Sun's
// lengths, and the Stagioni page; in the table's order within each.
enum class TextGroup { Moon, SunEvents, SunLengths, Seasons };

// The JSON's groups of values, in the order the day's object writes them;
// TopLevel values are members of the day's object itself.
enum class JsonGroup { Moon, NextPhases, Sun, Seasons, TopLevel };

struct JsonPlace {
    JsonGroup group;
    const char* key;
    int rank;  // the member's place within its group, from 0
};

// Whether the calendar file carries a value as an event of its own.
enum class CalendarUse {
    None,
    Always,    // every instant computed in dynamical time
    SunTimes,  // the Sun's rise and set, when they are asked for
};

struct ValueDescription {
    DayValue value;
    const char* caption;  // UTF-8, without a colon: "Luna nuova"
    ValueKind kind;
    ReadValue read;
    TextGroup text;
    JsonPlace json;
    CalendarUse calendar = CalendarUse::None;
    const char* calendarName = nullptr;  // the event's summary: "Apogeo lunare"
    const char* calendarKey = nullptr;   // the event's kind in its UID: "apogee"
};

// How the rows read the record.
namespace read_value {

template <auto Member>
ValueData Of(const DayRecord& day)
{
    const auto& value = day.*Member;
    return value ? ValueData(*value) : ValueData();
}

template <Phase P>
ValueData NextPhase(const DayRecord& day)
{
    return day.NextPhase(P) ? ValueData(*day.NextPhase(P)) : ValueData();
}

template <SeasonStart S>
ValueData Season(const DayRecord& day)
{
    return day.Season(S) ? ValueData(*day.Season(S)) : ValueData();
}

template <auto Member>
ValueData Sun(const DayRecord& day)
{
    return day.sun ? ValueData((*day.sun).*Member) : ValueData();
}

template <auto Member>
ValueData Moon(const DayRecord& day)
{
    return day.moon ? ValueData((*day.moon).*Member) : ValueData();
}

}  // namespace read_value

// In the order of DayValue, which the checks after the table hold at compile time.
inline constexpr ValueDescription DayValues[] = {
    {DayValue::MoonIllumination, "Illuminazione", ValueKind::Percent, read_value::Of<&DayRecord::litFraction>,
     TextGroup::Moon, {JsonGroup::Moon, "illumination", 0}},
    {DayValue::MoonPhase, "Fase", ValueKind::PhaseWord, read_value::Of<&DayRecord::phaseWord>, TextGroup::Moon,
     {JsonGroup::Moon, "phase", 2}},
    {DayValue::MoonAge, "Età lunare", ValueKind::Days, read_value::Of<&DayRecord::ageDays>, TextGroup::Moon,
     {JsonGroup::Moon, "age", 1}},
    {DayValue::NewMoon, "Luna nuova", ValueKind::Instant, read_value::NextPhase<Phase::New>, TextGroup::Moon,
     {JsonGroup::NextPhases, "new", 0}, CalendarUse::Always, "Luna nuova", "new-moon"},
    {DayValue::FirstQuarter, "Primo quarto", ValueKind::Instant, read_value::NextPhase<Phase::FirstQuarter>,
     TextGroup::Moon, {JsonGroup::NextPhases, "first_quarter", 1}, CalendarUse::Always, "Primo quarto",
     "first-quarter"},
    {DayValue::FullMoon, "Luna piena", ValueKind::Instant, read_value::NextPhase<Phase::Full>, TextGroup::Moon,
     {JsonGroup::NextPhases, "full", 2}, CalendarUse::Always, "Luna piena", "full-moon"},
    {DayValue::LastQuarter, "Ultimo quarto", ValueKind::Instant, read_value::NextPhase<Phase::LastQuarter>,
     TextGroup::Moon, {JsonGroup::NextPhases, "last_quarter", 3}, CalendarUse::Always, "Ultimo quarto",
     "last-quarter"},
    {DayValue::MoonRise, "Alba", ValueKind::ClockEvent, read_value::Moon<&MoonEvents::rise>, TextGroup::Moon,
     {JsonGroup::Moon, "rise", 3}},
    {DayValue::MoonTransit, "Culmine", ValueKind::ClockEvent, read_value::Moon<&MoonEvents::transit>,
     TextGroup::Moon, {JsonGroup::Moon, "transit", 4}},
    {DayValue::MoonSet, "Tramonto", ValueKind::ClockEvent, read_value::Moon<&MoonEvents::set>, TextGroup::Moon,
     {JsonGroup::Moon, "set", 5}},
    {DayValue::Apogee, "Apogeo", ValueKind::Instant, read_value::Of<&DayRecord::apogee>, TextGroup::Moon,
     {JsonGroup::TopLevel, "apogee", 1}, CalendarUse::Always, "Apogeo lunare", "apogee"},
    {DayValue::SunRise, "Alba", ValueKind::ClockEvent, read_value::Sun<&SunDay::rise>, TextGroup::SunEvents,
     {JsonGroup::Sun, "rise", 0}, CalendarUse::SunTimes, "Alba", "sunrise"},
    {DayValue::SunTransit, "Culmine", ValueKind::ClockEvent, read_value::Sun<&SunDay::transit>,
     TextGroup::SunEvents, {JsonGroup::Sun, "transit", 1}},
    {DayValue::SunSet, "Tramonto", ValueKind::ClockEvent, read_value::Sun<&SunDay::set>, TextGroup::SunEvents,
     {JsonGroup::Sun, "set", 2}, CalendarUse::SunTimes, "Tramonto", "sunset"},
    {DayValue::DayLength, "Durata giorno", ValueKind::Length, read_value::Sun<&SunDay::day>, TextGroup::SunLengths,
     {JsonGroup::Sun, "day_length", 3}},
    {DayValue::DayHourLength, "Ora magica diurna", ValueKind::HourLength, read_value::Sun<&SunDay::day>,
     TextGroup::SunLengths, {JsonGroup::Sun, "day_hour_length", 5}},
    {DayValue::NightLength, "Durata notte", ValueKind::Length, read_value::Sun<&SunDay::night>,
     TextGroup::SunLengths, {JsonGroup::Sun, "night_length", 4}},
    {DayValue::NightHourLength, "Ora magica notturna", ValueKind::HourLength, read_value::Sun<&SunDay::night>,
     TextGroup::SunLengths, {JsonGroup::Sun, "night_hour_length", 6}},
    {DayValue::Perihelion, "Perielio", ValueKind::Instant, read_value::Of<&DayRecord::perihelion>,
     TextGroup::SunLengths, {JsonGroup::TopLevel, "perihelion", 0}, CalendarUse::Always, "Perielio",
     "perihelion"},
    {DayValue::MarchEquinox, "Equinozio di Primavera", ValueKind::SeasonInstant,
     read_value::Season<SeasonStart::MarchEquinox>, TextGroup::Seasons, {JsonGroup::Seasons, "march_equinox", 0},
     CalendarUse::Always, "Equinozio di primavera", "march-equinox"},
    {DayValue::JuneSolstice, "Solstizio d'Estate", ValueKind::SeasonInstant,
     read_value::Season<SeasonStart::JuneSolstice>, TextGroup::Seasons, {JsonGroup::Seasons, "june_solstice", 1},
     CalendarUse::Always, "Solstizio d'estate", "june-solstice"},
    {DayValue::SeptemberEquinox, "Equinozio d'Autunno", ValueKind::SeasonInstant,
     read_value::Season<SeasonStart::SeptemberEquinox>, TextGroup::Seasons,
     {JsonGroup::Seasons, "september_equinox", 2}, CalendarUse::Always, "Equinozio d'autunno",
     "september-equinox"},
    {DayValue::DecemberSolstice, "Solstizio d'Inverno", ValueKind::SeasonInstant,
     read_value::Season<SeasonStart::DecemberSolstice>, TextGroup::Seasons,
     {JsonGroup::Seasons, "december_solstice", 3}, CalendarUse::Always, "Solstizio d'inverno",
     "december-solstice"},
};

namespace value_table_checks {

constexpr bool EachRowInItsPlace()
{
    for (std::size_t i = 0; i < std::size(DayValues); ++i)
        if (static_cast<std::size_t>(DayValues[i].value) != i || DayValues[i].caption == nullptr) return false;
    return true;
}

constexpr bool SameText(const char* a, const char* b)
{
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// Within a group, the ranks run from 0 without a gap and no two members
// share a key.
constexpr bool JsonPlacesDistinct()
{
    for (std::size_t i = 0; i < std::size(DayValues); ++i) {
        int members = 0;
        bool rankTaken = false;
        for (std::size_t j = 0; j < std::size(DayValues); ++j) {
            if (DayValues[j].json.group != DayValues[i].json.group) continue;
            ++members;
            if (j == i) continue;
            if (SameText(DayValues[j].json.key, DayValues[i].json.key)) return false;
            rankTaken = rankTaken || DayValues[j].json.rank == DayValues[i].json.rank;
        }
        if (rankTaken || DayValues[i].json.rank < 0 || DayValues[i].json.rank >= members) return false;
    }
    return true;
}

// A value the calendar carries has a name and a kind; an instant computed in
// dynamical time is carried always, a clock event only as a Sun time.
constexpr bool CalendarRowsComplete()
{
    for (const ValueDescription& row : DayValues) {
        const bool dynamical = row.kind == ValueKind::Instant || row.kind == ValueKind::SeasonInstant;
        if (dynamical != (row.calendar == CalendarUse::Always)) return false;
        if (row.calendar == CalendarUse::SunTimes && row.kind != ValueKind::ClockEvent) return false;
        if ((row.calendar != CalendarUse::None) != (row.calendarName && row.calendarKey)) return false;
    }
    return true;
}

}  // namespace value_table_checks

static_assert(std::size(DayValues) == DayValueCount, "one row for each DayValue");
static_assert(value_table_checks::EachRowInItsPlace(), "row i describes DayValue i");
static_assert(value_table_checks::JsonPlacesDistinct(), "each JSON member has a key and a rank of its own");
static_assert(value_table_checks::CalendarRowsComplete(), "each calendar event has its name and its kind");

inline constexpr const ValueDescription& DescriptionOf(DayValue value)
{
    return DayValues[static_cast<std::size_t>(value)];
}

inline QString Caption(DayValue value)
{
    return QString::fromUtf8(DescriptionOf(value).caption);
}

// "Altra alba" or "Altro tramonto": the caption of the day's other crossings
// of the horizon beside the rising or the setting shown.
inline QString OtherCrossingCaption(bool rising)
{
    return rising ? QStringLiteral("Altra alba") : QStringLiteral("Altro tramonto");
}

}  // namespace veltrano

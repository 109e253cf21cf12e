#pragma once

// What each value of the day is called: the caption the window and the text
// report show beside it, and for an instant the name of its calendar event.

#include <array>
#include <cstddef>

#include <QString>

#include "app/engine/text/day_texts.h"

namespace veltrano {

struct ValueCaption {
    DayValue value;
    const char* caption;       // UTF-8, without a colon: "Luna nuova"
    const char* calendarName;  // the event of a calendar file, or null: "Apogeo lunare"
};

// In the order of DayValue.
inline constexpr std::array<ValueCaption, DayValueCount> ValueCaptions = {{
    {DayValue::MoonIllumination, "Illuminazione", nullptr},
    {DayValue::MoonPhase, "Fase", nullptr},
    {DayValue::MoonAge, "Età lunare", nullptr},
    {DayValue::NewMoon, "Luna nuova", "Luna nuova"},
    {DayValue::FirstQuarter, "Primo quarto", "Primo quarto"},
    {DayValue::FullMoon, "Luna piena", "Luna piena"},
    {DayValue::LastQuarter, "Ultimo quarto", "Ultimo quarto"},
    {DayValue::MoonRise, "Alba", nullptr},
    {DayValue::MoonTransit, "Culmine", nullptr},
    {DayValue::MoonSet, "Tramonto", nullptr},
    {DayValue::Apogee, "Apogeo", "Apogeo lunare"},
    {DayValue::SunRise, "Alba", "Alba"},
    {DayValue::SunTransit, "Culmine", nullptr},
    {DayValue::SunSet, "Tramonto", "Tramonto"},
    {DayValue::DayLength, "Durata giorno", nullptr},
    {DayValue::DayHourLength, "Ora magica diurna", nullptr},
    {DayValue::NightLength, "Durata notte", nullptr},
    {DayValue::NightHourLength, "Ora magica notturna", nullptr},
    {DayValue::Perihelion, "Perielio", "Perielio"},
    {DayValue::MarchEquinox, "Equinozio di Primavera", "Equinozio di primavera"},
    {DayValue::JuneSolstice, "Solstizio d'Estate", "Solstizio d'estate"},
    {DayValue::SeptemberEquinox, "Equinozio d'Autunno", "Equinozio d'autunno"},
    {DayValue::DecemberSolstice, "Solstizio d'Inverno", "Solstizio d'inverno"},
}};

inline QString Caption(DayValue value)
{
    return QString::fromUtf8(ValueCaptions[static_cast<std::size_t>(value)].caption);
}

inline QString CalendarName(DayValue value)
{
    return QString::fromUtf8(ValueCaptions[static_cast<std::size_t>(value)].calendarName);
}

// "Altra alba" or "Altro tramonto": the caption of the day's other crossings
// of the horizon beside the rising or the setting shown.
inline QString OtherCrossingCaption(bool rising)
{
    return rising ? QStringLiteral("Altra alba") : QStringLiteral("Altro tramonto");
}

}  // namespace veltrano

#pragma once

// Which labels of the window's design show each value of the day.

#include <array>
#include <cstddef>

#include "app/engine/text/day_texts.h"

namespace veltrano {

struct ValueControl {
    DayValue value;
    const char* label;    // the label that shows the value
    const char* shadow;   // its shadow copy under it on the Stagioni page, or null
    const char* caption;  // the label of its caption, or null
    const char* body;     // "Sole" or "Luna" for a rising, culmination or setting, else null
};

// In the order of DayValue.
inline constexpr std::array<ValueControl, DayValueCount> ValueControls = {{
    {DayValue::MoonIllumination, "LabelPercentualeLuna", nullptr, nullptr, nullptr},
    {DayValue::MoonPhase, "fase", nullptr, nullptr, nullptr},
    {DayValue::MoonAge, "EtaLunare", nullptr, "Label12", nullptr},
    {DayValue::NewMoon, "lunanuova", nullptr, "Label8", nullptr},
    {DayValue::FirstQuarter, "primoquarto", nullptr, "Label9", nullptr},
    {DayValue::FullMoon, "lunapiena", nullptr, "Label10", nullptr},
    {DayValue::LastQuarter, "ultimoquarto", nullptr, "Label11", nullptr},
    {DayValue::MoonRise, "Albal", nullptr, "Label27", "Luna"},
    {DayValue::MoonTransit, "Culminel", nullptr, "Label28", "Luna"},
    {DayValue::MoonSet, "tramontol", nullptr, "Label29", "Luna"},
    {DayValue::Apogee, "apogeo", nullptr, "Label25", nullptr},
    {DayValue::SunRise, "albas", nullptr, "Label13", "Sole"},
    {DayValue::SunTransit, "culmines", nullptr, "Label26", "Sole"},
    {DayValue::SunSet, "tramontos", nullptr, "Label14", "Sole"},
    {DayValue::DayLength, "DurataGiorno", nullptr, "Label15", nullptr},
    {DayValue::DayHourLength, "LabelOraMagica", nullptr, "Label16", nullptr},
    {DayValue::NightLength, "duratanotte", nullptr, "Label33", nullptr},
    {DayValue::NightHourLength, "labeloramagicanotte", nullptr, "Label34", nullptr},
    {DayValue::Perihelion, "perielio", nullptr, "Label24", nullptr},
    {DayValue::MarchEquinox, "primavera", "primavera1", "Label2", nullptr},
    {DayValue::JuneSolstice, "estate", "estate1", "Label17", nullptr},
    {DayValue::SeptemberEquinox, "autunno", "autunno1", "Label18", nullptr},
    {DayValue::DecemberSolstice, "inverno", "inverno1", "Label19", nullptr},
}};

inline const ValueControl& ControlOf(DayValue value)
{
    return ValueControls[static_cast<std::size_t>(value)];
}

}  // namespace veltrano

#pragma once

// Which labels of the window's design show each value of the day.

#include <array>
#include <cstddef>

#include "app/engine/text/day_texts.h"
#include "app/window/form1.h"

namespace veltrano {

struct ValueControl {
    DayValue value;
    CaptionLabel* TForm1::*label;    // the label that shows the value
    CaptionLabel* TForm1::*shadow;   // its shadow copy under it on the Stagioni page, or null
    CaptionLabel* TForm1::*caption;  // the label of its caption, or null
    const char* body;                // "Sole" or "Luna" for a rising, culmination or setting, else null
};

// In the order of DayValue.
inline constexpr std::array<ValueControl, DayValueCount> ValueControls = {{
    {DayValue::MoonIllumination, &TForm1::LabelPercentualeLuna, nullptr, nullptr, nullptr},
    {DayValue::MoonPhase, &TForm1::fase, nullptr, nullptr, nullptr},
    {DayValue::MoonAge, &TForm1::EtaLunare, nullptr, &TForm1::Label12, nullptr},
    {DayValue::NewMoon, &TForm1::lunanuova, nullptr, &TForm1::Label8, nullptr},
    {DayValue::FirstQuarter, &TForm1::primoquarto, nullptr, &TForm1::Label9, nullptr},
    {DayValue::FullMoon, &TForm1::lunapiena, nullptr, &TForm1::Label10, nullptr},
    {DayValue::LastQuarter, &TForm1::ultimoquarto, nullptr, &TForm1::Label11, nullptr},
    {DayValue::MoonRise, &TForm1::Albal, nullptr, &TForm1::Label27, "Luna"},
    {DayValue::MoonTransit, &TForm1::Culminel, nullptr, &TForm1::Label28, "Luna"},
    {DayValue::MoonSet, &TForm1::tramontol, nullptr, &TForm1::Label29, "Luna"},
    {DayValue::Apogee, &TForm1::apogeo, nullptr, &TForm1::Label25, nullptr},
    {DayValue::SunRise, &TForm1::albas, nullptr, &TForm1::Label13, "Sole"},
    {DayValue::SunTransit, &TForm1::culmines, nullptr, &TForm1::Label26, "Sole"},
    {DayValue::SunSet, &TForm1::tramontos, nullptr, &TForm1::Label14, "Sole"},
    {DayValue::DayLength, &TForm1::DurataGiorno, nullptr, &TForm1::Label15, nullptr},
    {DayValue::DayHourLength, &TForm1::LabelOraMagica, nullptr, &TForm1::Label16, nullptr},
    {DayValue::NightLength, &TForm1::duratanotte, nullptr, &TForm1::Label33, nullptr},
    {DayValue::NightHourLength, &TForm1::labeloramagicanotte, nullptr, &TForm1::Label34, nullptr},
    {DayValue::Perihelion, &TForm1::perielio, nullptr, &TForm1::Label24, nullptr},
    {DayValue::MarchEquinox, &TForm1::primavera, &TForm1::primavera1, &TForm1::Label2, nullptr},
    {DayValue::JuneSolstice, &TForm1::estate, &TForm1::estate1, &TForm1::Label17, nullptr},
    {DayValue::SeptemberEquinox, &TForm1::autunno, &TForm1::autunno1, &TForm1::Label18, nullptr},
    {DayValue::DecemberSolstice, &TForm1::inverno, &TForm1::inverno1, &TForm1::Label19, nullptr},
}};

inline const ValueControl& ControlOf(DayValue value)
{
    return ValueControls[static_cast<std::size_t>(value)];
}

}  // namespace veltrano

#pragma once

// Which labels of the window's pages show each value of the day.

#include <array>
#include <cstddef>

#include "app/engine/text/day_texts.h"
#include "app/window/form1.h"
#include "app/window/pages/calendar_page.h"
#include "app/window/pages/seasons_page.h"

namespace veltrano {

// A label of a page of the window: a page of TForm1 and a label of that page,
// so that a label named on the wrong page does not build.
using LabelOnPage = CaptionLabel* (*)(const TForm1& form);

template <auto Page, auto Label>
CaptionLabel* OnPage(const TForm1& form)
{
    return (form.*Page)->*Label;
}

template <CaptionLabel* CalendarPage::*Label>
inline constexpr LabelOnPage OnCalendar = &OnPage<&TForm1::Calendar, Label>;
template <CaptionLabel* SeasonsPage::*Label>
inline constexpr LabelOnPage OnSeasons = &OnPage<&TForm1::Seasons, Label>;

struct ValueControl {
    DayValue value;
    LabelOnPage label;    // the label that shows the value
    LabelOnPage shadow;   // its shadow copy under it on the Stagioni page, or null
    LabelOnPage caption;  // the label of its caption, or null
    const char* body;     // "Sole" or "Luna" for a rising, culmination or setting, else null
};

// In the order of DayValue.
inline constexpr std::array<ValueControl, DayValueCount> ValueControls = {{
    {DayValue::MoonIllumination, OnCalendar<&CalendarPage::LabelPercentualeLuna>, nullptr, nullptr, nullptr},
    {DayValue::MoonPhase, OnCalendar<&CalendarPage::fase>, nullptr, nullptr, nullptr},
    {DayValue::MoonAge, OnCalendar<&CalendarPage::EtaLunare>, nullptr, OnCalendar<&CalendarPage::Label12>, nullptr},
    {DayValue::NewMoon, OnCalendar<&CalendarPage::lunanuova>, nullptr, OnCalendar<&CalendarPage::Label8>, nullptr},
    {DayValue::FirstQuarter, OnCalendar<&CalendarPage::primoquarto>, nullptr, OnCalendar<&CalendarPage::Label9>,
     nullptr},
    {DayValue::FullMoon, OnCalendar<&CalendarPage::lunapiena>, nullptr, OnCalendar<&CalendarPage::Label10>, nullptr},
    {DayValue::LastQuarter, OnCalendar<&CalendarPage::ultimoquarto>, nullptr, OnCalendar<&CalendarPage::Label11>,
     nullptr},
    {DayValue::MoonRise, OnCalendar<&CalendarPage::Albal>, nullptr, OnCalendar<&CalendarPage::Label27>, "Luna"},
    {DayValue::MoonTransit, OnCalendar<&CalendarPage::Culminel>, nullptr, OnCalendar<&CalendarPage::Label28>, "Luna"},
    {DayValue::MoonSet, OnCalendar<&CalendarPage::tramontol>, nullptr, OnCalendar<&CalendarPage::Label29>, "Luna"},
    {DayValue::Apogee, OnCalendar<&CalendarPage::apogeo>, nullptr, OnCalendar<&CalendarPage::Label25>, nullptr},
    {DayValue::SunRise, OnCalendar<&CalendarPage::albas>, nullptr, OnCalendar<&CalendarPage::Label13>, "Sole"},
    {DayValue::SunTransit, OnCalendar<&CalendarPage::culmines>, nullptr, OnCalendar<&CalendarPage::Label26>, "Sole"},
    {DayValue::SunSet, OnCalendar<&CalendarPage::tramontos>, nullptr, OnCalendar<&CalendarPage::Label14>, "Sole"},
    {DayValue::DayLength, OnCalendar<&CalendarPage::DurataGiorno>, nullptr, OnCalendar<&CalendarPage::Label15>,
     nullptr},
    {DayValue::DayHourLength, OnCalendar<&CalendarPage::LabelOraMagica>, nullptr,
     OnCalendar<&CalendarPage::Label16>, nullptr},
    {DayValue::NightLength, OnCalendar<&CalendarPage::duratanotte>, nullptr, OnCalendar<&CalendarPage::Label33>,
     nullptr},
    {DayValue::NightHourLength, OnCalendar<&CalendarPage::labeloramagicanotte>, nullptr,
     OnCalendar<&CalendarPage::Label34>, nullptr},
    {DayValue::Perihelion, OnCalendar<&CalendarPage::perielio>, nullptr, OnCalendar<&CalendarPage::Label24>, nullptr},
    {DayValue::MarchEquinox, OnSeasons<&SeasonsPage::primavera>, OnSeasons<&SeasonsPage::primavera1>,
     OnSeasons<&SeasonsPage::Label2>, nullptr},
    {DayValue::JuneSolstice, OnSeasons<&SeasonsPage::estate>, OnSeasons<&SeasonsPage::estate1>,
     OnSeasons<&SeasonsPage::Label17>, nullptr},
    {DayValue::SeptemberEquinox, OnSeasons<&SeasonsPage::autunno>, OnSeasons<&SeasonsPage::autunno1>,
     OnSeasons<&SeasonsPage::Label18>, nullptr},
    {DayValue::DecemberSolstice, OnSeasons<&SeasonsPage::inverno>, OnSeasons<&SeasonsPage::inverno1>,
     OnSeasons<&SeasonsPage::Label19>, nullptr},
}};

// Every value has its row, in its place: a row left out or out of place does
// not build. (Whether a label is given cannot be asked here: a sanitizing
// build does not take a function's address as known at compile time.)
constexpr bool EveryValueInItsRow()
{
    for (std::size_t i = 0; i < ValueControls.size(); ++i)
        if (ValueControls[i].value != static_cast<DayValue>(i)) return false;
    return true;
}
static_assert(EveryValueInItsRow(), "ValueControls lists every DayValue, in the order of DayValue");

inline const ValueControl& ControlOf(DayValue value)
{
    return ValueControls[static_cast<std::size_t>(value)];
}

}  // namespace veltrano

#pragma once

#include <array>

#include "app/engine/almanac_view.h"

namespace veltrano {

// A value with the caption the window shows beside it.
struct CaptionedLabel {
    const char* caption;  // UTF-8
    AlmanacLabel label;
};

// The Calendario page: the Moon's values, then the Sun's.
inline constexpr std::array<CaptionedLabel, 11> MoonCaptions = {{
    {"Illuminazione:", AlmanacLabel::LabelPercentualeLuna},
    {"Fase:", AlmanacLabel::fase},
    {"Età lunare:", AlmanacLabel::EtaLunare},
    {"Luna nuova:", AlmanacLabel::lunanuova},
    {"Primo quarto:", AlmanacLabel::primoquarto},
    {"Luna piena:", AlmanacLabel::lunapiena},
    {"Ultimo quarto:", AlmanacLabel::ultimoquarto},
    {"Alba:", AlmanacLabel::Albal},
    {"Culmine:", AlmanacLabel::Culminel},
    {"Tramonto:", AlmanacLabel::tramontol},
    {"Apogeo:", AlmanacLabel::apogeo},
}};

// The Sun's events; its twilights follow them in the text report.
inline constexpr std::array<CaptionedLabel, 3> SunEventCaptions = {{
    {"Alba:", AlmanacLabel::albas},
    {"Culmine:", AlmanacLabel::culmines},
    {"Tramonto:", AlmanacLabel::tramontos},
}};

inline constexpr std::array<CaptionedLabel, 5> SunLengthCaptions = {{
    {"Durata giorno:", AlmanacLabel::DurataGiorno},
    {"Ora magica diurna:", AlmanacLabel::LabelOraMagica},
    {"Durata notte:", AlmanacLabel::duratanotte},
    {"Ora magica notturna:", AlmanacLabel::labeloramagicanotte},
    {"Perielio:", AlmanacLabel::perielio},
}};

// The Stagioni page.
inline constexpr std::array<CaptionedLabel, 4> SeasonCaptions = {{
    {"Equinozio di Primavera:", AlmanacLabel::primavera},
    {"Solstizio d'Estate:", AlmanacLabel::estate},
    {"Equinozio d'Autunno:", AlmanacLabel::autunno},
    {"Solstizio d'Inverno:", AlmanacLabel::inverno},
}};

}  // namespace veltrano

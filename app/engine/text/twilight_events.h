#pragma once

#include <array>

#include "app/engine/almanac/twilights.h"

namespace veltrano {

// One of the six twilight events as the reports name it.
struct TwilightEvent {
    const char* name;   // "Alba civile": the text report's caption and the calendar's summary
    const char* depth;  // the JSON group: "civil", "nautical", "astronomical"
    const char* side;   // the JSON key and the calendar UID's: "dawn" or "dusk"
    Twilight Twilights::*twilight;
    ClockedEvent Twilight::*event;
};

// The dawns from the lightest, then the dusks.
inline constexpr std::array<TwilightEvent, 6> TwilightEvents = {{
    {"Alba civile", "civil", "dawn", &Twilights::civil, &Twilight::dawn},
    {"Alba nautica", "nautical", "dawn", &Twilights::nautical, &Twilight::dawn},
    {"Alba astronomica", "astronomical", "dawn", &Twilights::astronomical, &Twilight::dawn},
    {"Tramonto civile", "civil", "dusk", &Twilights::civil, &Twilight::dusk},
    {"Tramonto nautico", "nautical", "dusk", &Twilights::nautical, &Twilight::dusk},
    {"Tramonto astronomico", "astronomical", "dusk", &Twilights::astronomical, &Twilight::dusk},
}};

inline const ClockedEvent& EventOf(const Twilights& twilights, const TwilightEvent& which)
{
    return twilights.*which.twilight.*which.event;
}

}  // namespace veltrano

#pragma once

#include "app/engine/almanac/local_day_events.h"

namespace veltrano {

// An event of the day (a rising, a dawn...), and where it happens its
// reading of the zone's clock (the zone read once for the whole almanac).
struct ClockedEvent : DayEvent {
    astro::TDateTime local = 0;  // the clock's reading
};

// The Sun's dawn and dusk at one depth below the horizon, each chosen for the
// local day as the sunrise and sunset are.
struct Twilight {
    ClockedEvent dawn;
    ClockedEvent dusk;
    int depthDegrees = 0;  // of the Sun's centre below the horizon: 6, 12 or 18
};

// The three twilights of a local day: the Sun's centre at -6, -12 and -18
// degrees.
struct Twilights {
    Twilight civil;
    Twilight nautical;
    Twilight astronomical;
};

}  // namespace veltrano

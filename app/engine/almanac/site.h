#pragma once

#include "astro/types.h"

namespace veltrano {

// The observer's place in the form the rising and setting routines take.
struct Site {
    astro::Extended SiteLatitude = 0;   // north positive, as parsed
    astro::Extended SiteLongitude = 0;  // 360 minus the east-positive longitude, not reduced

    // The longitude as people give it: east positive.
    astro::Extended EastLongitude() const { return 360 - SiteLongitude; }
};

}  // namespace veltrano

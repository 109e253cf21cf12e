#pragma once

#include "astro/calendar.h"
#include "astro/types.h"

namespace mooncomp {

// 1969-07-20 20:17:43, the touchdown of the first crewed landing.
inline constexpr astro::TDateTime LandingInstant =
    astro::EncodeDate(1969, 7, 20) + (20 * 3600 + 17 * 60 + 43) / 86400.0;

// The landing site is marked, when asked for, on the Moon of any later
// instant; the date is taken as it stands, without any time zone.
constexpr bool LandingSiteMarked(bool showApollo11, astro::TDateTime date)
{
    return showApollo11 && LandingInstant < date;
}

}  // namespace mooncomp

#pragma once

#include "astro/types.h"

namespace astro {

// The TDateTime of 1970-01-01 00:00, from which the system clock counts.
inline constexpr TDateTime UnixEpoch = 25569;

// Milliseconds counted from 1970-01-01 00:00 as a TDateTime, in the scale
// they count in: the system clock's are universal time, the same plus a
// zone's offset are that zone's clock.
constexpr TDateTime DateTimeFromUnixMilliseconds(long long milliseconds)
{
    return UnixEpoch + static_cast<double>(milliseconds) / 86400000.0;
}

}  // namespace astro

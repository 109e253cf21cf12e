#pragma once

#include <vector>

#include "astro/body_track.h"
#include "astro/rise_set.h"
#include "astro/types.h"

namespace astro {

// Everything a body does at a site within a span of universal time, from
// its first instant up to, not including, its last:
// - every crossing of an event kind's altitude, upwards (Risings) and
//   downwards (Settings): the standard altitude for Rising, the Sun's depth
//   for a dawn kind. The Moon's standard altitude, 0.7275 times its
//   horizontal parallax less 34 arc minutes for its geocentric place, is
//   that of its upper limb seen from the site at 34 arc minutes of
//   refraction below the horizon, and is taken so, at the site; the Sun's
//   centre at -0.8333 degrees, geocentric;
// - every upper transit, where the body crosses the meridian to the south
//   of the pole the site can see (the hour angle passes 0), which happens
//   every day whether or not the body rises.
// The body's altitude is followed through the span in steps of an hour, and
// each crossing or transit found is refined until the correction vanishes
// (to a millisecond). Where the altitude turns back between two steps the
// turn is looked at closely, so that a pass that only just clears the
// altitude, or only just dips under it, is found too. The instants are
// universal, in order.
struct SpanEvents {
    std::vector<TDateTime> Risings;
    std::vector<TDateTime> Settings;
    std::vector<TDateTime> Transits;
    // Whether the body is above the altitude at the span's first instant:
    // where it crosses it nowhere in the span, the side it keeps throughout.
    bool AboveAtStart = false;
};

// Latitude north positive, longitude west positive; the track is the
// body's (the Sun's or the Moon's). Without transits, the Transits are left
// empty and not sought (a twilight has none to show).
enum class Transits { Sought, NotSought };
SpanEvents EventsBetween(BodyTrack& track, RiseSetEvent altitude, TDateTime from, TDateTime to,
                         Extended latitude, Extended longitude, Transits transits = Transits::Sought);

}  // namespace astro

#pragma once

#include <cstdint>

#include "astro/types.h"

// The classic one-pass rising, setting and culmination, kept for its own
// sake (its tests hold it to its published method) and not used by the
// almanac, which finds a day's events with horizon_events.h; that header
// takes the kinds of event below from here.

namespace astro {

enum RiseSetEvent : std::uint8_t {
    Rising = 0,
    Setting = 1,
    Transit = 2,
    CivilDawn = 3,
    NauticalDawn = 4,
    AstronomicalDawn = 5,
    CivilDusk = 6,
    NauticalDusk = 7,
    AstronomicalDusk = 8,
};

// The instant (UT) of the event on the UT day that contains Date, for the Sun
// (sun = true) or the Moon. Latitude north positive, longitude west positive.
// One correction of a first estimate from the places at 00:00 of three days:
// the almanac finds its events with the methods of horizon_events.h.
// The places are those SolarPosition and LunarPosition give for 00:00 UT
// handed to them unchanged, so read as dynamical time without Delta T: the
// Moon is then where it stood Delta T earlier (about a minute today), which
// moves its events by seconds (BodyTrack adds Delta T). The sidereal
// time is that of 00:00 UT.
TDateTime RiseSetTransit(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                         Extended longitude);

// Three-point interpolation at factor n, across a wrap of 360.
Extended InterpolateThree(Extended y1, Extended y2, Extended y3, Extended n);

// RiseSetTransit for one event: Date and the result as there, UT.
TDateTime SolarRiseTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime SolarSetTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime SolarTransitTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime LunarRiseTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime LunarSetTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime LunarTransitTime(TDateTime Date, Extended latitude, Extended longitude);

}  // namespace astro

#pragma once

#include <cstdint>

#include "astro/types.h"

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

// Where a rising, setting and transit computation takes the body's places and
// the sidereal time from. This one computes them afresh at every call; a
// caller that asks about many days may hand in one that remembers them, as
// long as it gives back exactly what these give for the same arguments.
class PassInputs {
public:
    virtual ~PassInputs() = default;
    // SolarPosition at t.
    virtual void SunPlace(SkyPosition& position, TDateTime t);
    // LunarPosition at t: the geocentric place.
    virtual void GeocentricMoonPlace(SkyPosition& position, TDateTime t);
    // The Moon at t as seen from the site at height 0: the geocentric place
    // corrected for the site.
    virtual void MoonPlace(SkyPosition& position, TDateTime t, Extended latitude, Extended longitude);
    // GreenwichSiderealTime at t.
    virtual Extended SiderealTime(TDateTime t);
};

// The instant (UT) of the event on the UT day that contains Date, for the Sun
// (sun = true) or the Moon. Latitude north positive, longitude west positive.
TDateTime RiseSetTransit(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                         Extended longitude);
TDateTime RiseSetTransit(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                         Extended longitude, PassInputs& inputs);

// The cosine of the hour angle at which the body meets the event's standard
// altitude on that day, as RiseSetTransit tests it: below -1 the body stays
// above that altitude all day, above 1 it stays below it, and either way
// RiseSetTransit raises E_NoRiseSet.
Extended HourAngleCosine(bool sun, RiseSetEvent event, TDateTime Date, Extended latitude,
                         Extended longitude, PassInputs& inputs);

// Three-point interpolation at factor n, across a wrap of 360.
Extended InterpolateThree(Extended y1, Extended y2, Extended y3, Extended n);

TDateTime SolarRiseTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime SolarSetTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime SolarTransitTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime LunarRiseTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime LunarSetTime(TDateTime Date, Extended latitude, Extended longitude);
TDateTime LunarTransitTime(TDateTime Date, Extended latitude, Extended longitude);

}  // namespace astro

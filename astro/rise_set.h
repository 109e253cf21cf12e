#pragma once

#include <cstdint>
#include <optional>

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

// Whether the body crosses an event's altitude on a day.
enum class Crossing : std::uint8_t { Crosses, AlwaysAbove, AlwaysBelow };

// The body's pass on the UT day that contains Date, computed as
// RiseSetTransit computes its events but all at once and without raising
// for a body that stays on one side of the altitude:
struct DayPass {
    // The upper transit, which happens every day, whether or not the body
    // rises; the same instant as RiseSetTransit's Transit where that has one.
    TDateTime Transit = 0;
    // Where the body crosses the altitude of the event kind asked (Rising
    // for the standard altitude, a dawn kind for a twilight), the rising and
    // setting instants as RiseSetTransit gives them for that kind and its
    // dusk. No crossing either where RiseSetTransit would raise, or where the
    // one correction puts the rising after the transit or the setting before
    // it (a body that only grazes the altitude): the reason is the side of
    // the altitude the body keeps.
    Crossing crossing = Crossing::Crosses;
    TDateTime Rising = 0;
    TDateTime Setting = 0;
    // Where the events come earlier from day to day, one that falls just
    // before 00:00 is found by neither day's computation: this day's misses
    // it for the one a day later. The rising and the setting a day before
    // those above, from the same places interpolated back, where the pair
    // passes the same test and the event falls within the last tenth of the
    // day before (farther back the hour angle of this day would not hold).
    std::optional<TDateTime> EarlierRising;
    std::optional<TDateTime> EarlierSetting;
};
DayPass PassOfDay(bool sun, RiseSetEvent altitude, TDateTime Date, Extended latitude,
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

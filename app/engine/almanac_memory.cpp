/*
 * Answers requests for sky places and sidereal time from remembered values and turns to the
 * PassInputs base on a miss. Pass hands this same object to PassOfDay, so what a pass asks of it
 * goes through the same memories. UseSite guards the entries tied to a site and has to run before
 * moon_ or passes_ is looked up.
 */
#include "app/engine/almanac_memory.h"

#include <cmath>

#include "astro/lunar_age.h"

namespace veltrano {

using astro::Extended;
using astro::SkyPosition;
using astro::TDateTime;

void AlmanacMemory::SunPlace(SkyPosition& position, TDateTime t)
{
    position = sun_.Get(t, [&] {
        SkyPosition computed;
        PassInputs::SunPlace(computed, t);
        return computed;
    });
}

void AlmanacMemory::GeocentricMoonPlace(SkyPosition& position, TDateTime t)
{
    position = geocentricMoon_.Get(t, [&] {
        SkyPosition computed;
        PassInputs::GeocentricMoonPlace(computed, t);
        return computed;
    });
}

void AlmanacMemory::MoonPlace(SkyPosition& position, TDateTime t, Extended latitude,
                              Extended longitude)
{
    // The key below is t alone, so a change of site must empty the entries first, or the Moon seen
    // from the former place would come back.
    UseSite(latitude, longitude);
    position = moon_.Get(t, [&] {
        SkyPosition computed;
        PassInputs::MoonPlace(computed, t, latitude, longitude);  // from the geocentric one above
        return computed;
    });
}

Extended AlmanacMemory::SiderealTime(TDateTime t)
{
    return siderealTime_.Get(t, [&] { return PassInputs::SiderealTime(t); });
}

astro::DayPass AlmanacMemory::Pass(bool sun, astro::RiseSetEvent altitude, TDateTime Date,
                                   const Site& site)
{
    UseSite(site.SiteLatitude, site.SiteLongitude);
    return passes_.Get({sun, altitude, Date}, [&] {
        return astro::PassOfDay(sun, altitude, Date, site.SiteLatitude, site.SiteLongitude, *this);
    });
}

TDateTime AlmanacMemory::SeasonStartTime(int year, astro::Season season)
{
    return seasons_.Get({year, season}, [&] { return astro::SeasonStartTime(year, season); });
}

Extended AlmanacMemory::LunarLitFraction(TDateTime t)
{
    SkyPosition sun, moon;
    SunPlace(sun, t);
    GeocentricMoonPlace(moon, t);
    return astro::LunarLitFraction(sun, moon);
}

Extended AlmanacMemory::LunarAgeDays(TDateTime t)
{
    // Both places come through the memory, so an age asked after the lit fraction of the same
    // instant can reuse them.
    SkyPosition sun, moon;
    SunPlace(sun, t);
    GeocentricMoonPlace(moon, t);
    return astro::LunarAgeDays(sun, moon);
}

namespace {

// The same number to the last bit: -0 is not 0, and a NaN is never the same.
bool Same(Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

void AlmanacMemory::UseSite(Extended latitude, Extended longitude)
{
    // A NaN coordinate never matches, so such a site empties both memories at every call.
    if (siteKnown_ && Same(latitude, latitude_) && Same(longitude, longitude_)) return;
    moon_.Clear();
    passes_.Clear();
    siteKnown_ = true;
    latitude_ = latitude;
    longitude_ = longitude;
}

}  // namespace veltrano

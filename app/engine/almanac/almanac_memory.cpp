#include "app/engine/almanac/almanac_memory.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/apsides.h"
#include "astro/lunar_age.h"
#include "astro/moon_position.h"
#include "astro/sun.h"

namespace veltrano {

using astro::Extended;
using astro::TDateTime;

namespace {

// The same number to the last bit: -0 is not 0, and a NaN is never the same.
bool Same(Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

astro::SpanEvents AlmanacMemory::Events(bool sun, astro::RiseSetEvent altitude, TDateTime from,
                                        TDateTime to, const Site& site)
{
    if (!siteKnown_ || !Same(site.SiteLatitude, latitude_) || !Same(site.SiteLongitude, longitude_)) {
        events_.Clear();
        siteKnown_ = true;
        latitude_ = site.SiteLatitude;
        longitude_ = site.SiteLongitude;
    }
    return events_.Get({sun, altitude, from, to}, [&] {
        return astro::EventsBetween(sun ? sunTrack_ : moonTrack_, altitude, from, to, site.SiteLatitude,
                                    site.SiteLongitude,
                                    altitude == astro::Rising ? astro::Transits::Sought : astro::Transits::NotSought);
    });
}

TDateTime AlmanacMemory::SeasonStartTime(int year, astro::Season season)
{
    return seasons_.Get({year, season}, [&] { return astro::SeasonStartTime(year, season); });
}

TDateTime AlmanacMemory::EarthPerihelionAfter(TDateTime date)
{
    // The days of a year ask for the same perihelion, which depends only on
    // the cycle: it is sought once (a NaN date never falls in the span).
    if (perihelion_ && date >= perihelion_->first && date <= perihelion_->second) return perihelion_->second;
    const TDateTime next = astro::EarthPerihelionAfterFromOneSummation(date);
    perihelion_.emplace(date, next);
    return next;
}

AlmanacMemory::SunAndMoon AlmanacMemory::Places(TDateTime t)
{
    return places_.Get(t, [&] {
        SunAndMoon computed;
        astro::SolarPosition(computed.sun, t);
        astro::LunarPosition(computed.moon, t);
        return computed;
    });
}

Extended AlmanacMemory::LunarLitFraction(TDateTime t)
{
    const SunAndMoon p = Places(t);
    return astro::LunarLitFraction(p.sun, p.moon);
}

Extended AlmanacMemory::LunarAgeDays(TDateTime t)
{
    const SunAndMoon p = Places(t);
    return astro::LunarAgeDays(p.sun, p.moon);
}

Extended AlmanacMemory::LunarPhaseAngle(TDateTime t)
{
    const SunAndMoon p = Places(t);
    return astro::LunarPhaseAngle(p.sun, p.moon);
}

bool AlmanacMemory::Waxing(TDateTime t)
{
    // East of the Sun by less than half a turn, the Moon draws away from it.
    const SunAndMoon p = Places(t);
    return astro::NormalizeDegrees(p.moon.EclipticLongitude - p.sun.EclipticLongitude) < 180;
}

}  // namespace veltrano

// Compiled with astro renamed: every astro:: name here is the exact build's.
#include "exact_reference.h"

#include <cmath>

#include "astro/astro.h"

namespace exact_reference {

namespace {

// Forwards calls to the build of the astronomy compiled under the renamed namespace and hands back
// built-in types, so a test can hold two builds side by side. Places are filled into a local
// SkyPosition and copied out, while angles and ages pass straight through. Searches for an instant
// run inside a wrapper that turns a raised error into NaN.
Place From(const astro::SkyPosition& p)
{
    return {p.EclipticLongitude, p.EclipticLatitude, p.Distance,
            p.RightAscension,    p.Declination,      p.HorizontalParallax};
}

// Catches only this build's Exception, the base its errors share; anything else thrown still
// escapes to the test.
template <typename F>
double OrNaN(F f)
{
    try {
        return f();
    } catch (const astro::Exception&) {
        return NAN;
    }
}

}  // namespace

Place SolarPosition(double t)
{
    astro::SkyPosition p;
    astro::SolarPosition(p, t);
    return From(p);
}

Place LunarPosition(double t)
{
    astro::SkyPosition p;
    astro::LunarPosition(p, t);
    return From(p);
}

Place TopocentricMoon(double t, long double latitude, long double longitude)
{
    astro::SkyPosition p;
    astro::LunarPosition(p, t);
    // Corrects the place in p for the site, so LunarPosition must have filled it for the same t
    // first.
    astro::TopocentricCorrection(p, t, latitude, longitude, 0);
    return From(p);
}

void NutationAndObliquity(long double& dpsi, long double& eps, double t)
{
    astro::NutationAndObliquity(dpsi, eps, t);
}

long double GreenwichSiderealTime(double t) { return astro::GreenwichSiderealTime(t); }

long double LunarPhaseAngle(double t) { return astro::LunarPhaseAngle(t); }

long double LunarAgeDays(double t) { return astro::LunarAgeDays(t); }

double RiseSetTransit(bool sun, int event, double date, long double latitude, long double longitude)
{
    return OrNaN([&] {
        // The event crosses as an int, so both builds must number their enumerators alike.
        return astro::RiseSetTransit(sun, static_cast<astro::RiseSetEvent>(event), date, latitude,
                                     longitude);
    });
}

double SeasonStartTime(int year, int season)
{
    return OrNaN([&] { return astro::SeasonStartTime(year, static_cast<astro::Season>(season)); });
}

double LunarPhaseAfter(int phase, double date)
{
    return OrNaN([&] { return astro::LunarPhaseAfter(static_cast<astro::TMoonPhase>(phase), date); });
}

double LunarApogeeAfter(double date)
{
    return OrNaN([&] { return astro::LunarApogeeAfter(date); });
}

double EarthPerihelionAfter(double date)
{
    return OrNaN([&] { return astro::EarthPerihelionAfter(date); });
}

}  // namespace exact_reference

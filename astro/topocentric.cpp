/*
 * Shifts a geocentric place to the one seen from a site on the Earth's surface. The distance gives
 * the parallax, latitude and height give the site's offset from the Earth's centre, and sidereal
 * time gives the hour angle; together they yield a right ascension shift and a new declination,
 * written back into the record.
 */
#include "astro/topocentric.h"

#include "astro/angles.h"
#include "astro/fp_check.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "astro/topocentric_detail.h"

namespace astro {

namespace {
constexpr Extended kPolarToEquatorialRadius = 0.99664719L;
constexpr Extended kEquatorialRadiusMetres = 6378140;
constexpr Extended kKmPerAu = 149597869;
constexpr Extended kSolarParallax = 8.794L / 3600;  // degrees
}  // namespace

// Because of that distance, this suits the Moon only; another body needs the variant that takes
// its distance.
void TopocentricCorrection(SkyPosition& position, TDateTime t, Extended latitude,
                           Extended longitude, Extended height)
{
    // The distance comes from a fresh lunar position, not from the record.
    detail::TopocentricCorrectionAtDistance(position, t, latitude, longitude, height,
                                            LunarDistanceKm(t));
}

// The sine of the parallax varies inversely with distance: 1 au gives 8.794 arc seconds, 384400 km
// about 0.95 degree.
Extended HorizontalParallaxDegrees(Extended distanceKm)
{
    return ArcSinDeg(SinDeg(kSolarParallax) / (distanceKm / kKmPerAu));
}

detail::SiteFromCentre detail::SiteFromCentreAt(Extended latitude, Extended height)
{
    // The flattening enters through this reduced latitude. At height 0 the equator gives the pair
    // 0 and 1, a pole 0.99664719 and 0 in size.
    const Extended u = ArcTanDeg(kPolarToEquatorialRadius * TanDeg(latitude));
    return {kPolarToEquatorialRadius * SinDeg(u) + (height / kEquatorialRadiusMetres) * SinDeg(latitude),
            CosDeg(u) + (height / kEquatorialRadiusMetres) * CosDeg(latitude)};
}

detail::SeenFromSite detail::SeenFromSiteOf(Extended declination, Extended hourAngle,
                                            Extended parallax, const SiteFromCentre& site)
{
    const Extended den = CosDeg(declination) - site.rhoCos * SinDeg(parallax) * CosDeg(hourAngle);
    // West of the meridian the hour angle is positive and the shift negative. With site and body
    // on the equator, hour angle 90 and parallax 0.95, it is about -0.95 degree.
    const Extended dalpha = ArcTanDeg(-site.rhoCos * SinDeg(parallax) * SinDeg(hourAngle) / den);
    return {dalpha,
            ArcTanDeg((SinDeg(declination) - site.rhoSin * SinDeg(parallax)) * CosDeg(dalpha) / den)};
}

void detail::TopocentricCorrectionAtDistance(SkyPosition& position, TDateTime t, Extended latitude,
                                             Extended longitude, Extended height,
                                             Extended distanceKm)
{
    FloatingPointScope scope;
    const Extended p = HorizontalParallaxDegrees(distanceKm);
    position.HorizontalParallax = p;
    // Needs the geocentric right ascension, so it comes before the record is changed; a second
    // call on the same record would apply the parallax twice.
    const Extended H = GreenwichSiderealTime(t) - longitude - position.RightAscension;
    const SeenFromSite seen =
        SeenFromSiteOf(position.Declination, H, p, SiteFromCentreAt(latitude, height));
    // Not reduced again: 0.2 with a shift of -0.5 becomes -0.3.
    position.RightAscension = position.RightAscension + seen.RightAscensionShift;
    position.Declination = seen.Declination;
    scope.Check();
}

}  // namespace astro

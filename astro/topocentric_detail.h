#pragma once

#include "astro/types.h"

namespace astro::detail {

// TopocentricCorrection with the Moon's distance at t already known (in km),
// as LunarDistanceKm gives it: a caller that has just computed the lunar
// position need not compute it a second time. t is universal time and serves
// only the sidereal time; the distance belongs at t's dynamical instant, but
// the one at the same number read as dynamical time (RiseSetTransit passes
// that) differs by a few km, nothing the parallax shows.
void TopocentricCorrectionAtDistance(SkyPosition& position, TDateTime t, Extended latitude,
                                     Extended longitude, Extended height, Extended distanceKm);

// The site's place relative to the Earth's centre, in equatorial radii: rho
// sin phi' and rho cos phi' of the geocentric latitude phi'.
struct SiteFromCentre {
    Extended rhoSin;
    Extended rhoCos;
};
SiteFromCentre SiteFromCentreAt(Extended latitude, Extended height);

// A body's declination and hour angle at the site: from its geocentric
// declination, hour angle and horizontal parallax (degrees), the shift of
// the right ascension (the hour angle shifts by as much the other way) and
// the declination seen from the site.
struct SeenFromSite {
    Extended RightAscensionShift;
    Extended Declination;
};
SeenFromSite SeenFromSiteOf(Extended declination, Extended hourAngle, Extended parallax,
                            const SiteFromCentre& site);

}  // namespace astro::detail

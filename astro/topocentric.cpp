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

void TopocentricCorrection(SkyPosition& position, TDateTime t, Extended latitude,
                           Extended longitude, Extended height)
{
    // The distance comes from a fresh lunar position, not from the record.
    detail::TopocentricCorrectionAtDistance(position, t, latitude, longitude, height,
                                            LunarDistanceKm(t));
}

void detail::TopocentricCorrectionAtDistance(SkyPosition& position, TDateTime t, Extended latitude,
                                             Extended longitude, Extended height,
                                             Extended distanceKm)
{
    FloatingPointScope scope;
    const Extended u = ArcTanDeg(kPolarToEquatorialRadius * TanDeg(latitude));
    const Extended rhoSin = kPolarToEquatorialRadius * SinDeg(u) +
                            (height / kEquatorialRadiusMetres) * SinDeg(latitude);
    const Extended rhoCos = CosDeg(u) + (height / kEquatorialRadiusMetres) * CosDeg(latitude);

    const Extended p = ArcSinDeg(SinDeg(kSolarParallax) / (distanceKm / kKmPerAu));
    position.HorizontalParallax = p;

    const Extended H = GreenwichSiderealTime(t) - longitude - position.RightAscension;
    const Extended delta = position.Declination;
    const Extended den = CosDeg(delta) - rhoCos * SinDeg(p) * CosDeg(H);
    const Extended dalpha = ArcTanDeg(-rhoCos * SinDeg(p) * SinDeg(H) / den);
    position.RightAscension = position.RightAscension + dalpha;
    position.Declination = ArcTanDeg((SinDeg(delta) - rhoSin * SinDeg(p)) * CosDeg(dalpha) / den);
    scope.Check();
}

}  // namespace astro

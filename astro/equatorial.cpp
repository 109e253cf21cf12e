/*
 * Applies nutation to a position's ecliptic longitude, then derives right ascension and
 * declination from it. The longitude is overwritten, so a second call on the same position would
 * add the nutation twice.
 */
#include "astro/equatorial.h"

#include "astro/angles.h"
#include "astro/fp_check.h"
#include "astro/nutation.h"

namespace astro {

void EclipticToEquatorial(SkyPosition& position, TDateTime t)
{
    FloatingPointScope scope;
    Extended dpsi = 0;
    Extended eps = 0;
    NutationAndObliquity(dpsi, eps, t);
    const Extended lambda = NormalizeDegrees(position.EclipticLongitude + dpsi);
    position.EclipticLongitude = lambda;
    const Extended beta = position.EclipticLatitude;
    // Both arguments are the usual ones divided by cos(beta), positive short of the ecliptic
    // poles, so the quadrant is kept.
    position.RightAscension = ArcTan2Deg(SinDeg(lambda) * CosDeg(eps) - TanDeg(beta) * SinDeg(eps),
                                         CosDeg(lambda));
    position.Declination =
        ArcSinDeg(SinDeg(beta) * CosDeg(eps) + CosDeg(beta) * SinDeg(eps) * SinDeg(lambda));
    scope.Check();
}

}  // namespace astro

/*
 * Turns an instant into apparent Greenwich sidereal time by adding a nutation correction to a
 * mean-time polynomial.
 */
#include "astro/sidereal_time.h"

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/fp_check.h"
#include "astro/nutation.h"

namespace astro {

Extended GreenwichSiderealTime(TDateTime t)
{
    FloatingPointScope scope;
    const Extended J = DateTimeToJD(t);
    const Extended T = (J - 2451545) / 36525;
    Extended dpsi = 0;
    Extended eps = 0;
    NutationAndObliquity(dpsi, eps, t);
    // Not yet reduced: one day after J2000 it is about 641.44627, which becomes 281.44627 before
    // the nutation correction.
    const Extended theta0 =
        280.46061837L + 360.98564736629L * (J - 2451545) + T * T * (0.000387933L - T / 38710000);
    // Mean sidereal time plus the equation of the equinoxes.
    const Extended result = NormalizeDegrees(theta0 + dpsi * CosDeg(eps));
    scope.Check();
    return result;
}

}  // namespace astro

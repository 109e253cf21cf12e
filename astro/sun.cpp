#include "astro/sun.h"

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/equatorial.h"
#include "astro/fp_check.h"
#include "astro/vsop.h"

namespace astro {

namespace {
constexpr Extended kKmPerAu = 149597869;
constexpr Extended kAberration = 0.005691611111111111L;  // 20.4898" at 1 au, in degrees
}  // namespace

void SolarPosition(SkyPosition& position, TDateTime t)
{
    FloatingPointScope scope;
    Extended L = 0;
    Extended B = 0;
    Extended R = 0;
    EarthHeliocentric(t, L, B, R);

    // Geocentric place, then the FK5 adjustment of the solar method on top of
    // the full correction the Earth series already made.
    Extended theta = L + 180;
    Extended beta = -B;
    const Extended T = ((DateTimeToJD(t) - 2451545) / 365250) * 10;
    const Extended lambda1 = theta + T * (-1.397L - 0.00031L * T);
    theta = theta - 0.09033L / 3600;
    beta = beta + (0.03916L / 3600) * (CosDeg(lambda1) - SinDeg(lambda1));

    theta = theta - kAberration / R;

    position.EclipticLongitude = NormalizeDegrees(theta);
    position.EclipticLatitude = beta;
    position.Distance = R * kKmPerAu;
    EclipticToEquatorial(position, t);
    scope.Check();
}

}  // namespace astro

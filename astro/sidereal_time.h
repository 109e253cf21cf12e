#pragma once

#include "astro/types.h"

namespace astro {

// Apparent sidereal time at Greenwich, degrees in [0, 360), at t in universal
// time: sidereal time follows the Earth's rotation, and a dynamical instant
// would turn it by Delta T's worth, some 0.3 degree today. The equation of
// the equinoxes is taken at the same t, where Delta T changes nothing that
// shows.
Extended GreenwichSiderealTime(TDateTime t);

}  // namespace astro

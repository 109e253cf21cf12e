#pragma once

// The whole public interface of the astronomy library.

#include "astro/angles.h"
#include "astro/apsides.h"
#include "astro/calendar.h"
#include "astro/equatorial.h"
#include "astro/errors.h"
#include "astro/fp_check.h"
#include "astro/lunar_age.h"
#include "astro/moon_phases.h"
#include "astro/moon_position.h"
#include "astro/nutation.h"
#include "astro/rise_set.h"
#include "astro/seasons.h"
#include "astro/sidereal_time.h"
#include "astro/sun.h"
#include "astro/topocentric.h"
#include "astro/types.h"
#include "astro/vsop.h"

#pragma once

// The whole public interface of the astronomy library. The headers not
// listed (*_detail.h, *_terms.h, *_series.h, probe_search.h,
// delta_t_observed.h) are its own workings, open to its tests alone.

#include "astro/angles.h"
#include "astro/apsides.h"
#include "astro/body_track.h"
#include "astro/calendar.h"
#include "astro/delta_t.h"
#include "astro/earth_distance.h"
#include "astro/equatorial.h"
#include "astro/errors.h"
#include "astro/fp_check.h"
#include "astro/horizon_events.h"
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
#include "astro/unix_time.h"
#include "astro/vsop.h"

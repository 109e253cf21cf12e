#pragma once

#include <tuple>

#include "app/engine/recall.h"
#include "app/engine/site.h"
#include "astro/rise_set.h"
#include "astro/seasons.h"
#include "astro/types.h"

namespace veltrano {

// What consecutive days of the almanac share, remembered by one Almanac so
// that a run over many days computes each of it once: the places of the Sun
// and the Moon at whole days (three consecutive days' passes read the same
// ones), the sidereal time, each universal day's pass (the local days around
// it choose among the same ones), and the equinoxes and solstices of a year. Every entry is kept under the exact arguments it was computed from
// and gives back exactly what the astronomy returned, so that a day computed
// from a warm memory is the same, bit for bit, as one computed afresh.
// Whatever depends on the site is forgotten when the site changes; failures
// are not remembered (they are computed, and raised, again).
class AlmanacMemory : public astro::PassInputs {
public:
    void SunPlace(astro::SkyPosition& position, astro::TDateTime t) override;
    void GeocentricMoonPlace(astro::SkyPosition& position, astro::TDateTime t) override;
    void MoonPlace(astro::SkyPosition& position, astro::TDateTime t, astro::Extended latitude,
                   astro::Extended longitude) override;
    astro::Extended SiderealTime(astro::TDateTime t) override;

    // astro::PassOfDay at the site.
    astro::DayPass Pass(bool sun, astro::RiseSetEvent altitude, astro::TDateTime Date, const Site& site);
    // astro::SeasonStartTime.
    astro::TDateTime SeasonStartTime(int year, astro::Season season);
    // astro::LunarLitFraction and astro::LunarAgeDays at the instant.
    astro::Extended LunarLitFraction(astro::TDateTime t);
    astro::Extended LunarAgeDays(astro::TDateTime t);

private:
    // Forgets what depends on the site when it is not the one remembered.
    void UseSite(astro::Extended latitude, astro::Extended longitude);

    Recall<astro::TDateTime, astro::SkyPosition> sun_;
    Recall<astro::TDateTime, astro::SkyPosition> geocentricMoon_;
    Recall<astro::TDateTime, astro::Extended> siderealTime_;
    Recall<std::tuple<int, int>, astro::TDateTime> seasons_;

    // At the site below.
    bool siteKnown_ = false;
    astro::Extended latitude_ = 0;
    astro::Extended longitude_ = 0;
    Recall<astro::TDateTime, astro::SkyPosition> moon_;
    Recall<std::tuple<bool, int, astro::TDateTime>, astro::DayPass> passes_;
};

}  // namespace veltrano

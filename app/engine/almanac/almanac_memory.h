#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "app/engine/almanac/recall.h"
#include "app/engine/almanac/site.h"
#include "astro/body_track.h"
#include "astro/horizon_events.h"
#include "astro/seasons.h"
#include "astro/types.h"

namespace veltrano {

// What consecutive days of the almanac share, remembered by one Almanac so
// that a run over many days computes each of it once: the tracks of the Sun
// and the Moon (neighbouring days read the same places), the events of each
// local day (a day's lengths read the next day's too), the places behind the
// Moon's lit fraction and age, the equinoxes and solstices of a year, and the
// next perihelion. Every entry is kept under the exact arguments it was
// computed from (the perihelion under the span of dates it answers) and gives
// back exactly what the astronomy returned, so that a day computed from a
// warm memory is the same, bit for bit, as one computed afresh.
// Whatever depends on the site is forgotten when the site changes; failures
// are not remembered (they are computed, and raised, again).
class AlmanacMemory {
public:
    // astro::EventsBetween at the site: from, to and the events universal.
    // A dawn kind's transits are not sought: a twilight has none to show.
    astro::SpanEvents Events(bool sun, astro::RiseSetEvent altitude, astro::TDateTime from,
                             astro::TDateTime to, const Site& site);
    // astro::SeasonStartTime, in dynamical time.
    astro::TDateTime SeasonStartTime(int year, astro::Season season);
    // The next perihelion, astro::EarthPerihelionAfterFromOneSummation (the
    // same instant as astro::EarthPerihelionAfter, sooner), both instants
    // dynamical time.
    astro::TDateTime EarthPerihelionAfter(astro::TDateTime date);
    // astro::LunarLitFraction and astro::LunarAgeDays at the instant, in
    // dynamical time as the positions take it (the almanac passes a local
    // date's 00:00 as it is: see Almanac::ComputeDay).
    astro::Extended LunarLitFraction(astro::TDateTime t);
    astro::Extended LunarAgeDays(astro::TDateTime t);
    // astro::LunarPhaseAngle at the instant (dynamical time).
    astro::Extended LunarPhaseAngle(astro::TDateTime t);
    // Whether the Moon's elongation from the Sun grows at the instant
    // (dynamical time).
    bool Waxing(astro::TDateTime t);

private:
    struct SunAndMoon {
        astro::SkyPosition sun, moon;
    };
    SunAndMoon Places(astro::TDateTime t);

    astro::BodyTrack sunTrack_{true};
    astro::BodyTrack moonTrack_{false};
    Recall<astro::TDateTime, SunAndMoon> places_;
    Recall<std::tuple<int, int>, astro::TDateTime> seasons_;
    // The date a perihelion was last sought from, and the perihelion found.
    // No perihelion lies between them: every date from the first to the
    // second, both included, has the same next perihelion.
    std::optional<std::pair<astro::TDateTime, astro::TDateTime>> perihelion_;

    // At the site below.
    bool siteKnown_ = false;
    astro::Extended latitude_ = 0;
    astro::Extended longitude_ = 0;
    Recall<std::tuple<bool, int, astro::TDateTime, astro::TDateTime>, astro::SpanEvents> events_;
};

}  // namespace veltrano

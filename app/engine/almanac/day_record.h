#pragma once

// One local day of the almanac as values. Every instant is a TDateTime (days
// since 1899-12-30 00:00) in the time scale its name says: universal (UT),
// dynamical (TT, universal plus Delta T), or the clock of the zone in use.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/almanac/planetary_hours.h"
#include "app/engine/almanac/twilights.h"
#include "astro/types.h"

namespace veltrano {

// An instant the astronomy computes in dynamical time: a phase of the Moon,
// an equinox or solstice, the Earth's perihelion, the Moon's apogee.
struct DynamicalInstant {
    astro::TDateTime dynamical = 0;
    astro::TDateTime universal = 0;  // dynamical less Delta T
    astro::TDateTime clock = 0;      // universal on the zone's clock
    double DeltaTSeconds() const { return (dynamical - universal) * 86400; }
};

// A length of daylight or of night: the real time in whole minutes between
// the clock's minutes of its two events, or why it has none.
struct DayLength {
    std::optional<std::int32_t> minutes;
    std::optional<MissingReason> missing;
    // One of its twelve planetary hours, in minutes (it must have its minutes).
    double HourMinutes() const { return static_cast<double>(static_cast<astro::Extended>(*minutes) / 12); }
};

// The Moon's phase as one word says it: on the day of a new or full moon, or
// while its lit part grows or shrinks.
enum class PhaseWord { Waxing, Waning, NewMoon, FullMoon };

// The Sun's day. The sunset is the one that closes the daylight the sunrise
// opened where that happens the same day; the day runs from the sunrise to
// the first sunset after it, the night from there to the next sunrise.
struct SunDay {
    ClockedEvent rise, transit, set;
    // The day's other risings and settings, beside the ones above.
    std::vector<ClockedEvent> otherRises, otherSets;
    DayLength day, night;
};

struct MoonEvents {
    ClockedEvent rise, transit, set;
};

// In the order of astro::TMoonPhase.
enum class Phase { New, FirstQuarter, Full, LastQuarter };
// In the order of astro::Season.
enum class SeasonStart { MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice };

// The steps of a day's almanac, in the order they fill the record.
enum class DayStep { LunarData, Sun, Twilights, Seasons, Apsides, MoonEvents };

// Why a day's almanac stopped before its last step.
enum class StopReason {
    NoLocalDate,  // the zone's clock never shows the date: the clocks jumped over it
    Failed,       // the astronomy could not compute the step (a year beyond its calendar)
};

// Where and why a day's almanac stopped: the step it did not finish, whose
// values and every later one's are unset.
struct DayStop {
    DayStep step = DayStep::LunarData;
    StopReason reason = StopReason::Failed;
    std::string zoneName;  // NoLocalDate: the zone whose clock skips the date
    std::string message;   // Failed: the astronomy's own words
};

// The almanac of a local day. The steps fill it in order; a step that fails
// leaves its own value and every later one unset, and says so in stop.
struct DayRecord {
    astro::TDateTime date = 0;  // the local date, 00:00

    // The Moon at the date, as its picture shows it, and the three values
    // below: the date's 00:00 taken as it is for a dynamical instant, neither
    // the zone's offset nor Delta T applied (see Almanac::ComputeDay).
    std::optional<astro::TDateTime> moonPicture;
    std::optional<astro::Extended> litFraction;  // 0 to 1
    std::optional<astro::Extended> ageDays;
    std::optional<astro::Extended> phaseAngle;   // of the picture: near 0 full, near +-180 new, negative waning
    // By Phase, each the first at or after the date's 00:00 taken as dynamical time.
    std::array<std::optional<DynamicalInstant>, 4> nextPhases;
    std::optional<PhaseWord> phaseWord;

    std::optional<SunDay> sun;
    std::optional<Twilights> twilights;
    // By SeasonStart, each the next from the date; these and the two after
    // them are sought from the date's 00:00 taken as dynamical time too.
    std::array<std::optional<DynamicalInstant>, 4> seasons;
    std::optional<DynamicalInstant> perihelion;
    std::optional<DynamicalInstant> apogee;
    std::optional<MoonEvents> moon;

    std::optional<DayStop> stop;  // none when every step finished

    const std::optional<DynamicalInstant>& NextPhase(Phase p) const
    {
        return nextPhases[static_cast<std::size_t>(p)];
    }
    const std::optional<DynamicalInstant>& Season(SeasonStart s) const
    {
        return seasons[static_cast<std::size_t>(s)];
    }
};

}  // namespace veltrano

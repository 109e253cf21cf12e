#pragma once

#include <array>
#include <functional>
#include <optional>

#include "app/engine/almanac/almanac_memory.h"
#include "app/engine/almanac/day_record.h"
#include "app/engine/almanac/local_day_events.h"
#include "app/engine/almanac/planetary_hours.h"
#include "app/engine/almanac/site.h"
#include "app/engine/almanac/week_hours.h"
#include "app/engine/time/zone_rule.h"
#include "astro/types.h"

namespace veltrano {

// The day almanac of a local date: the risings, culminations and settings
// are those that happen from its 00:00 to the next 00:00 on the zone's clock,
// and its lengths are real time. A rising, culmination or setting that does
// not happen that day is recorded missing with its reason, with the lengths
// and hours built from it, and the almanac goes on.
// One almanac asked about many days computes what they share once (see
// AlmanacMemory); its results are the same as a fresh almanac's.
// The zone source must outlive it.
class Almanac {
public:
    explicit Almanac(const ZoneRuleSource& zone);

    Site site;  // read by every call; set it from the edit texts (site.h)

    // The almanac of the local date D (00:00 on the zone's clock), filled
    // into the record step by step. The risings, culminations and settings
    // are sought over the universal span of that local day. The Moon's lit
    // fraction, age and phase angle, and the searches for the next phases,
    // seasons, perihelion and apogee, take D's number as it is for a
    // dynamical instant: neither the zone's offset nor Delta T is applied.
    // That instant lies the zone's offset (less Delta T) from the date's real
    // midnight: east of Greenwich a phase in the first hours of the date is
    // not found from it, west of Greenwich one in the last hours of the day
    // before still is. (Starting from the real midnight would move the last
    // date the almanac can compute: Delta T is days by the year 9999.)
    // A step that cannot be computed (a year beyond the calendar) or a date
    // the clocks jumped over stops the day: the values of the steps before it
    // are kept, the later ones unset, and the record's stop says where and why.
    DayRecord ComputeDay(astro::TDateTime D);

    // The planetary hours of the local date D (00:00 on the zone's clock), or
    // why it has none.
    DayHours PlanetaryHoursOf(astro::TDateTime D);

    // The planetary hours of the week of calendarDate, a local date (see
    // MondayOf). A day without hours (no
    // sunrise, or no sunset after it) has none, with the reason.
    WeekHours Week(astro::TDateTime calendarDate);

private:
    // Below, D is always a local date at 00:00 on the zone's clock.

    // The universal instant of the local day D's 00:00.
    astro::TDateTime DayStart(astro::TDateTime D) const;
    // What the body does within the local day D, where it crosses the
    // altitude of the kind given (astro::Rising: the horizon).
    astro::SpanEvents EventsOfDay(bool sun, astro::RiseSetEvent altitude, astro::TDateTime D);

    // The Sun's day, and what the day's hours are built from when it has them.
    struct SunAndHours {
        SunDay sun;
        std::optional<MissingReason> hoursMissing;  // no sunrise, or no sunset after it
        HoursBasis basis;                           // when the day has hours
    };
    SunAndHours SunOfDay(astro::TDateTime D);

    void LunarData(astro::TDateTime D, DayRecord& record);
    Twilights TwilightsOf(astro::TDateTime D);
    void Seasons(astro::TDateTime D, DayRecord& record);
    void Apsides(astro::TDateTime D, DayRecord& record);
    MoonEvents LunarEvents(astro::TDateTime D);

    // The event with its reading of the zone's clock.
    ClockedEvent Clocked(const DayEvent& event) const;
    // The zone's clock reading at a universal instant.
    astro::TDateTime OnTheClock(astro::TDateTime universal) const;
    // An instant the astronomy gives in dynamical time, in every scale.
    DynamicalInstant FromDynamical(astro::TDateTime dynamical) const;
    // The day's events (universal instants) of the kind other than the one shown.
    std::vector<ClockedEvent> OtherCrossings(const std::vector<astro::TDateTime>& all,
                                             const DayEvent& shown) const;

    const ZoneRuleSource& zone_;
    AlmanacMemory memory_;
    // The zone's rule read once at the start of a call (ComputeDay, Week),
    // for every conversion of it: one refresh reads the system's zone once
    // instead of at each conversion, and a change of the zone shows at the
    // next call. Empty between calls.
    std::optional<FixedZoneRuleSource> callZone_;

    // Holds the zone's rule for the call that creates it, unless an outer
    // call (Week around PlanetaryHoursOf) holds one already.
    class ZoneForCall {
    public:
        explicit ZoneForCall(Almanac& almanac)
            : almanac_(almanac), outer_(almanac.callZone_.has_value())
        {
            if (!outer_) almanac_.callZone_.emplace(almanac_.zone_.ReadRule());
        }
        ~ZoneForCall()
        {
            if (!outer_) almanac_.callZone_.reset();
        }
        ZoneForCall(const ZoneForCall&) = delete;
        ZoneForCall& operator=(const ZoneForCall&) = delete;

    private:
        Almanac& almanac_;
        const bool outer_;
    };
};

}  // namespace veltrano

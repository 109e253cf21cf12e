#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

#include "app/engine/almanac_memory.h"
#include "app/engine/almanac_view.h"
#include "app/engine/day_lengths.h"
#include "app/engine/local_day_events.h"
#include "app/engine/locale_formats.h"
#include "app/engine/planetary_hours.h"
#include "app/engine/recall.h"
#include "app/engine/site.h"
#include "app/engine/zone_rule.h"
#include "astro/types.h"

namespace veltrano {

// The day almanac of a local date: the risings, culminations and settings
// are those that happen from its 00:00 to the next 00:00 on the zone's clock,
// and its lengths are real time. A rising, culmination or setting that does
// not happen that day is told missing (AlmanacView::SetMissing) with its
// reason, with the lengths and hours built from it, and the almanac goes on.
// Every value is written to the view as soon as its step has it: an error
// (an astro::Exception, such as a year beyond the calendar) leaves the
// earlier steps' values new and the later ones old, and propagates.
// One almanac asked about many days computes what they share once (see
// AlmanacMemory); its results are the same as a fresh almanac's.
// The view, the formats and the zone source must outlive the almanac.
class Almanac {
public:
    Almanac(AlmanacView& view, const LocaleFormats& formats, const ZoneRuleSource& zone);

    Site site;  // read by every call; set it from the edit texts (site.h)

    // All that is shown for the day D (00:00): full = every label, the moon
    // picture and the shared values; otherwise the shared values only.
    void UpdateAlmanac(bool full, astro::TDateTime D);

    // The planetary hours of the week (Monday to Sunday) of calendarDate:
    // row 0 of both grids and the whole of Pianeti. Leaves the shared values
    // of the Monday after the week. A day without hours (no sunrise, or no
    // sunset or sunrise after it) gets 24 empty cells in its column.
    void FillPlanetaryHours(astro::TDateTime calendarDate);

    // The planetary hours of the day D (00:00), or why it has none. Leaves
    // the shared values of D.
    DayHours PlanetaryHoursOf(astro::TDateTime D);

    // Start-up: column 0 rows 1-3 of Proprieta ("Pianeta", "Metallo",
    // "Colore") and its body (ruler, metal, colour of each weekday).
    void FillProperties();

    // Left by the last UpdateAlmanac, in either mode, for the hours table:
    // the day runs from its sunrise to the first sunset after it, the night
    // from there to the first sunrise after that (the next day's).
    HourMinute FirstHourStart;        // local sunrise, seconds dropped
    astro::TDateTime FirstHourInstant = 0;  // that minute, universal
    double DayHourMinutes = 0;        // one daytime planetary hour, minutes
    double NightHourMinutes = 0;      // one night-time planetary hour, minutes
    // Whether the values above are those of the last UpdateAlmanac's day. It
    // is false after a call that raised before writing them, and after a call
    // on a day without hours, which leaves them as they were and tells why.
    bool sharedValuesKnown = false;
    std::optional<MissingReason> hoursMissing;
    // Why the night after the day does not end (no sunrise follows its
    // sunset): the day has its day hours, NightHourMinutes is not its own.
    std::optional<MissingReason> nightHoursMissing;

private:
    // The universal instant of the local day D's 00:00.
    astro::TDateTime DayStart(astro::TDateTime D) const;
    // What the body does within the local day D, where it crosses the
    // altitude of the kind given (astro::Rising: the horizon).
    astro::SpanEvents EventsOfDay(bool sun, astro::RiseSetEvent altitude, astro::TDateTime D);

    void ShowLunarData(astro::TDateTime D);
    void ShowSunTimes(bool full, astro::TDateTime D);
    void ShowTwilights(astro::TDateTime D);
    void ShowSeasons(astro::TDateTime D);
    void ShowApsides(astro::TDateTime D);
    void ShowLunarEvents(astro::TDateTime D);
    void ShowInstant(AlmanacLabel label, astro::TDateTime universal, const QString& text);
    // An instant the astronomy gives in dynamical time (a phase, a season,
    // an apsis): told as it is, shown on the zone's clock in the pattern.
    void ShowDynamicalInstant(AlmanacLabel label, astro::TDateTime dynamical, QStringView pattern);
    void ShowLocalTime(AlmanacLabel label, astro::TDateTime universal);
    void ShowEvent(AlmanacLabel label, const DayEvent& event);
    // The day's events of the label's kind other than the one shown.
    void ShowOtherCrossings(AlmanacLabel label, const std::vector<astro::TDateTime>& all,
                            const DayEvent& shown);
    astro::TDateTime OnTheClock(astro::TDateTime universal) const;
    // An instant in dynamical time on the zone's clock, through Delta T.
    astro::TDateTime OnTheClockFromDynamical(astro::TDateTime dynamical) const;
    // The 24 cells of a day's column: each hour's start and planet.
    std::array<QString, PlanetaryHoursPerDay> HourColumn(const DayHourList& hours);

    AlmanacView& view_;
    const LocaleFormats& formats_;
    const ZoneRuleSource& zone_;
    AlmanacMemory memory_;
    // The zone's rule read once at the start of a call (UpdateAlmanac,
    // FillPlanetaryHours), for every conversion of it: one refresh reads the
    // system's zone once instead of at each conversion, and a change of the
    // zone shows at the next call. Empty between calls.
    std::optional<FixedZoneRuleSource> callZone_;

    // Holds the zone's rule for the call that creates it, unless an outer
    // call (FillPlanetaryHours around UpdateAlmanac) holds one already.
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
    // By the first planet, the first hour's instant, the two hour lengths and
    // the clock readings of the first and last hour's starts.
    Recall<std::tuple<int, double, double, double, double, double>,
           std::array<QString, PlanetaryHoursPerDay>>
        hourColumns_;
};

}  // namespace veltrano

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

#include "app/engine/almanac_memory.h"
#include "app/engine/almanac_view.h"
#include "app/engine/day_lengths.h"
#include "app/engine/locale_formats.h"
#include "app/engine/planetary_hours.h"
#include "app/engine/recall.h"
#include "app/engine/site.h"
#include "app/engine/zone_rule.h"
#include "astro/types.h"

namespace veltrano {

// The day almanac. Every value is written to the view as soon as its step has
// it: an error (an astro::Exception such as E_NoRiseSet) leaves the earlier
// steps' values new and the later ones old, and propagates to the caller.
// One almanac asked about many days computes what they share once (see
// AlmanacMemory); its results are the same as a fresh almanac's.
// The view, the formats and the zone source must outlive the almanac.
class Almanac {
public:
    Almanac(AlmanacView& view, const LocaleFormats& formats, const ZoneRuleSource& zone);

    Site site;  // read by every call; set it from the edit texts (site.h)

    // When set, a rising, setting or transit of the Sun or the Moon that does
    // not happen on the day (E_NoRiseSet) stops nothing: in full mode its
    // label, and the labels of the day and night lengths and hour lengths
    // built from it, are told missing (AlmanacView::SetMissing) with its
    // reason instead of a text; the shared values are then kept (see
    // sharedValuesKnown); and the almanac goes on with the other values.
    // Every other error still propagates. The window leaves it unset: it
    // stops at the first error.
    bool keepGoingPastMissingEvents = false;

    // All that is shown for the day D (00:00): full = every label, the moon
    // picture and the shared values; otherwise the shared values only.
    void UpdateAlmanac(bool full, astro::TDateTime D);

    // The planetary hours of the week (Monday to Sunday) of calendarDate:
    // row 0 of both grids and the whole of Pianeti. Leaves the shared values
    // of the Monday after the week. With keepGoingPastMissingEvents, a day
    // whose hours cannot be computed gets 24 empty cells in its column, and
    // the other days are filled.
    void FillPlanetaryHours(astro::TDateTime calendarDate);

    // Start-up: column 0 rows 1-3 of Proprieta ("Pianeta", "Metallo",
    // "Colore") and its body (ruler, metal, colour of each weekday).
    void FillProperties();

    // Left by the last UpdateAlmanac, in either mode, for the hours table.
    HourMinute FirstHourStart;     // local sunrise, seconds dropped
    double DayHourMinutes = 0;     // one daytime planetary hour, minutes
    double NightHourMinutes = 0;   // one night-time planetary hour, minutes
    // Whether the three values above are those of the last UpdateAlmanac's
    // day. It is false after a call that raised before writing all three,
    // and after a call that met a missing sunrise, sunset or next sunrise
    // with keepGoingPastMissingEvents: such a call leaves all three as they
    // were.
    bool sharedValuesKnown = false;

private:
    // A rising, setting or transit of the day: its instant, or why it has none.
    struct DayEvent {
        astro::TDateTime instant = 0;
        std::optional<MissingReason> missing;
    };
    DayEvent Event(bool sun, astro::RiseSetEvent event, astro::TDateTime D);

    void ShowLunarData(astro::TDateTime D);
    void ShowSunTimes(bool full, astro::TDateTime D);
    void ShowSeasons(astro::TDateTime D);
    void ShowApsides(astro::TDateTime D);
    void ShowLunarEvents(astro::TDateTime D);
    void ShowInstant(AlmanacLabel label, astro::TDateTime universal, const QString& text);
    void ShowLocalTime(AlmanacLabel label, astro::TDateTime universal);
    void ShowEvent(AlmanacLabel label, const DayEvent& event);
    astro::TDateTime LocalEvent(astro::TDateTime universal) const;
    // The 24 cells of a day's column from the shared values, starting with the ruler.
    std::array<QString, PlanetaryHoursPerDay> HourColumn(std::size_t ruler);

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
    Recall<std::tuple<int, int, int, double, double>, std::array<QString, PlanetaryHoursPerDay>>
        hourColumns_;
};

}  // namespace veltrano

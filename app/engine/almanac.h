#pragma once

#include "app/engine/almanac_view.h"
#include "app/engine/day_lengths.h"
#include "app/engine/locale_formats.h"
#include "app/engine/site.h"
#include "app/engine/zone_rule.h"
#include "astro/types.h"

namespace veltrano {

// The day almanac. Every value is written to the view as soon as its step has
// it: an error (an astro::Exception such as E_NoRiseSet) leaves the earlier
// steps' values new and the later ones old, and propagates to the caller.
// The view, the formats and the zone source must outlive the almanac.
class Almanac {
public:
    Almanac(AlmanacView& view, const LocaleFormats& formats, const ZoneRuleSource& zone);

    Site site;  // read by every call; set it from the edit texts (site.h)

    // When set, a rising, setting or transit of the Sun or the Moon that does
    // not happen on the day (E_NoRiseSet) stops nothing: its label, and the
    // lengths built from it, are told missing (AlmanacView::SetMissing) with
    // the reason, and the almanac goes on with the other values. Every other
    // error still propagates. The window leaves it unset: it stops at the
    // first error.
    bool keepGoingPastMissingEvents = false;

    // All that is shown for the day D (00:00): full = every label, the moon
    // picture and the shared values; otherwise the shared values only.
    void UpdateAlmanac(bool full, astro::TDateTime D);

    // The planetary hours of the week (Monday to Sunday) of calendarDate:
    // row 0 of both grids and the whole of Pianeti. Leaves the shared values
    // of the Monday after the week.
    void FillPlanetaryHours(astro::TDateTime calendarDate);

    // Start-up: column 0 rows 1-3 of Proprieta ("Pianeta", "Metallo",
    // "Colore") and its body (ruler, metal, colour of each weekday).
    void FillProperties();

    // Left by the last UpdateAlmanac, in either mode, for the hours table.
    HourMinute FirstHourStart;     // local sunrise, seconds dropped
    double DayHourMinutes = 0;     // one daytime planetary hour, minutes
    double NightHourMinutes = 0;   // one night-time planetary hour, minutes

private:
    void ShowLunarData(astro::TDateTime D);
    void ShowSeasons(astro::TDateTime D);
    void ShowApsides(astro::TDateTime D);
    void ShowLunarEvents(astro::TDateTime D);
    void ShowInstant(AlmanacLabel label, astro::TDateTime universal, const QString& text);
    void ShowLocalTime(AlmanacLabel label, astro::TDateTime universal);
    astro::TDateTime LocalEvent(astro::TDateTime universal) const;

    AlmanacView& view_;
    const LocaleFormats& formats_;
    const ZoneRuleSource& zone_;
};

}  // namespace veltrano

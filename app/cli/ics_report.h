#pragma once

#include <set>
#include <string>

#include "app/cli/almanac_request.h"
#include "app/cli/almanac_run.h"
#include "app/engine/time/zone_rule.h"

namespace veltrano {

// An iCalendar file (RFC 5545) of the days of a run: the phases, the
// equinoxes and solstices, the perihelion and the apogee each day names (an
// event named by several days once), and on request each day's sunrise and
// sunset, its civil, nautical and astronomical dawn and dusk, and its
// planetary hours. Instants are in real universal time (the
// phases, seasons and apsides less Delta T); every event's UID is made of
// what it is and when, so that importing the same range again replaces it.
class IcsReport {
public:
    IcsReport(const AlmanacRequest& request, const ZoneRuleSource& zone, astro::TDateTime stamp);
    void Day(const CollectedAlmanac& day, AlmanacRun& run);
    std::string Finish();  // the whole file, CR LF line ends

private:
    // Without an end the event is an instant (RFC 5545, 3.6.1): calendar
    // programs refuse an end equal to the start or a duration of zero.
    void Event(const std::string& uid, const QString& summary, astro::TDateTime start,
               const astro::TDateTime* end = nullptr);

    const AlmanacRequest& request_;
    const ZoneRuleSource& zone_;
    std::string stamp_;
    std::string site_;  // the place, in the UIDs of the events that depend on it
    std::set<std::string> uids_;
    std::string events_;
};

// One content line folded at 75 octets (never inside a UTF-8 sequence), with CR LF.
std::string IcsFolded(const std::string& line);

// A TEXT value with its backslashes, semicolons, commas and line breaks escaped.
std::string IcsText(const QString& text);

}  // namespace veltrano

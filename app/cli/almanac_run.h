#pragma once

#include <map>

#include <QDate>

#include "app/cli/collected_almanac.h"
#include "app/engine/almanac/almanac.h"

namespace veltrano {

// One almanac asked about the days of a run, one after the other: every
// value that exists is collected, a rise or set that does not happen is
// recorded missing and the rest of the day goes on.
class AlmanacRun {
public:
    AlmanacRun(const Site& site, const LocaleFormats& formats, const ZoneRuleSource& zone);

    // What to collect besides the day's values.
    struct Extras {
        bool weekGrid = false;  // the week's grids, as the window shows them
        bool weekData = false;  // the week's planetary hours as data
    };

    // The day's values; an error that is not about a missing event (a day
    // beyond the computable years) ends the day, recorded in its error.
    CollectedAlmanac Day(const QDate& date, Extras extras);

    // The planetary hours of a day, each day computed once per run.
    const DayHours& Hours(const QDate& date);

private:
    const LocaleFormats& formats_;
    Almanac almanac_;
    std::map<qint64, DayHours> hours_;  // by Julian day
};

}  // namespace veltrano

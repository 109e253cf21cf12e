#pragma once

#include <map>

#include <QDate>

#include "app/cli/collected_almanac.h"
#include "app/engine/almanac.h"

namespace veltrano {

// One almanac asked about the days of a run, one after the other: every
// value that exists is collected, a rise or set that does not happen is told
// missing and the rest of the day goes on.
class AlmanacRun {
public:
    AlmanacRun(const Site& site, const LocaleFormats& formats, const ZoneRuleSource& zone);

    // What to collect besides the day's values.
    struct Extras {
        bool weekGrid = false;  // the week's grids, as the window fills them
        bool weekData = false;  // the week's planetary hours as data
    };

    // The day's values; an error that is not about a missing event (a day
    // beyond the computable years) ends the day, recorded in its error.
    CollectedAlmanac Day(const QDate& date, Extras extras);

    // The planetary hours of a day, each day computed once per run.
    const DayHours& Hours(const QDate& date);

private:
    // The view the almanac writes to, pointed at the record being filled.
    class Forward : public AlmanacView {
    public:
        AlmanacView* target = nullptr;
        void SetMoonDate(astro::TDateTime d) override { target->SetMoonDate(d); }
        void SetLabel(AlmanacLabel l, const QString& t) override { target->SetLabel(l, t); }
        void SetCell(AlmanacGrid g, int c, int r, const QString& t) override { target->SetCell(g, c, r, t); }
        void SetColumnWidth(AlmanacGrid g, int c, int w) override { target->SetColumnWidth(g, c, w); }
        void SetInstant(AlmanacLabel l, astro::TDateTime u) override { target->SetInstant(l, u); }
        void SetMissing(AlmanacLabel l, MissingReason r) override { target->SetMissing(l, r); }
        void SetTwilights(const Twilights& t) override { target->SetTwilights(t); }
        void SetOtherCrossings(AlmanacLabel l, const std::vector<ClockedEvent>& o) override
        {
            target->SetOtherCrossings(l, o);
        }
    };

    void FullDay(CollectedAlmanac& day);

    const LocaleFormats& formats_;
    Forward view_;
    Almanac almanac_;
    std::map<qint64, DayHours> hours_;  // by Julian day
};

}  // namespace veltrano

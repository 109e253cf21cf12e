#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QTimer>

#include "app/engine/almanac/hour_now.h"
#include "app/engine/almanac/site.h"
#include "app/window/services/clock_change_watch.h"

namespace veltrano {

class Almanac;

// The planetary hour in force at the site, kept true by itself. It looks at
// the clock once at each boundary (the hour's end or the local midnight,
// whichever comes first) with one single-shot timer, and never in between.
// Each look reads the wall clock and the zone afresh, so a timer that fires
// early (the clock was set back) only moves the next look. The timer counts
// on a clock that stops while the computer sleeps and ignores changes of the
// wall clock: the system's notice that the clock was set, that the computer
// woke or that the zone changed looks at once, and so does the application
// becoming active again.
class HourNowWatch : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<astro::TDateTime()>;  // the universal instant now

    HourNowWatch(Clock clock, const ZoneRuleSource& zone,
                 QObject* parent = nullptr);
    ~HourNowWatch() override;

    // The hours are those of this site from now on; a site equal to the
    // one in use changes nothing.
    void SetSite(const Site& site);

    const HoursNow& Now() const { return now_; }
    // The universal instant of the next look; nothing when the hours cannot
    // be computed (the date is beyond the calendar).
    std::optional<astro::TDateTime> NextWakeUp() const { return wakeUp_; }

    // Looks at the clock now, as the timer does at its boundary.
    void Update();

signals:
    // What is in force may have changed.
    void Changed();
    // A new hour is in force, seen at a look after the first with this site.
    void HourBegan(const veltrano::HourInForce& hour);

private:
    Clock clock_;
    const ZoneRuleSource& zone_;
    std::unique_ptr<Almanac> almanac_;
    bool siteSet_ = false;
    QTimer timer_;
    ClockChangeWatch clockChanges_;
    HoursNow now_;
    std::optional<astro::TDateTime> wakeUp_;
};

}  // namespace veltrano

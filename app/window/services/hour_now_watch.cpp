/*
 * Update computes the hour, and the timer, the clock-change notice, the application's activation
 * and SetSite all lead to it. It reads the clock once, finds the hours and the next boundary
 * through the almanac, rearms the timer and only then emits the signals. Until SetSite has been
 * called it does nothing.
 */
#include "app/window/services/hour_now_watch.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QCoreApplication>
#include <QGuiApplication>

#include "app/engine/almanac/almanac.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/text/hour_now_text.h"

namespace veltrano {

namespace {

bool SameHour(const std::optional<HourInForce>& a, const std::optional<HourInForce>& b)
{
    // An hour's number can recur on another date, so both are compared; a missing hour equals
    // nothing, not even another missing one.
    return a && b && a->date == b->date && a->hour.Number == b->hour.Number;
}

}  // namespace

HourNowWatch::HourNowWatch(Clock clock, const ZoneRuleSource& zone,
                           QObject* parent)
    : QObject(parent), clock_(std::move(clock)), zone_(zone), almanac_(std::make_unique<Almanac>(zone))
{
    timer_.setSingleShot(true);
    // A coarse timer may fire a little before its time, which would show the
    // old hour until the next boundary.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &HourNowWatch::Update);
    connect(&clockChanges_, &ClockChangeWatch::ClockChanged, this, &HourNowWatch::Update);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) Update();
        });
}

HourNowWatch::~HourNowWatch() = default;

void HourNowWatch::SetSite(const Site& site)
{
    // Without the flag, a first site equal to the almanac's initial one would be skipped and
    // Update would keep returning early.
    if (siteSet_ && site.SiteLatitude == almanac_->site.SiteLatitude &&
        site.SiteLongitude == almanac_->site.SiteLongitude)
        return;
    almanac_->site = site;
    siteSet_ = true;
    now_ = HoursNow{};  // another place's hour is no hour that begins here
    Update();
}

void HourNowWatch::Update()
{
    if (!siteSet_) return;
    const HoursNow before = now_;
    const astro::TDateTime instant = clock_();
    try {
        now_ = FindHoursNow([this](const QDate& date) { return almanac_->PlanetaryHoursOf(DateToDateTime(date)); },
                            instant, zone_);
        wakeUp_ = NextHourBoundary(now_, zone_);
    } catch (const std::exception&) {
        // A date beyond the calendar: no hour, and nothing to wait for.
        now_ = HoursNow{};
        // The instant is kept so that an hour found after this failure still counts as begun.
        now_.instant = instant;
        wakeUp_.reset();
    }
    timer_.stop();
    if (wakeUp_) {
        // The difference is in days: 0.5 gives 43,200,000 ms. Rounding up keeps the look from
        // falling before the boundary, a boundary already past gives 0, and the two-day cap fits
        // an int.
        const double milliseconds = std::ceil((*wakeUp_ - instant) * 86400000.0);
        timer_.start(static_cast<int>(std::clamp(milliseconds, 0.0, 86400000.0 * 2)));
    }
    emit Changed();
    // A previous instant of 0 marks the reset in SetSite, so the first look at a new site emits
    // Changed alone.
    if (now_.current && before.instant != 0 && !SameHour(before.current, now_.current))
        emit HourBegan(*now_.current);
}

}  // namespace veltrano

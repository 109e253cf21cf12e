#include "app/engine/time/zone_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDateTime>

namespace veltrano {

namespace {

// The TDateTime of 1970-01-01 00:00, where Qt counts its milliseconds from.
constexpr astro::TDateTime UnixEpoch = 25569.0;

long long MillisecondsSince1970(astro::TDateTime universal)
{
    return std::llround((universal - UnixEpoch) * 86400000.0);
}

QDateTime Utc(long long milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

// 1800-01-01 00:00, before every zone's recorded history, and the 400
// years after which the calendar's weekdays and leap days repeat.
constexpr long long Year1800 = -5364662400000LL;
constexpr long long FourHundredYears = 146097LL * 86400000;

}  // namespace

ZoneRule::ZoneRule(const QTimeZone& zone) : zone_(zone), spans_(std::make_shared<std::vector<Span>>()) {}

int ZoneRule::OffsetSecondsAt(astro::TDateTime universal) const
{
    const long long at = MillisecondsSince1970(universal);
    std::vector<Span>& spans = *spans_;
    auto after = std::upper_bound(spans.begin(), spans.end(), at,
                                  [](long long t, const Span& s) { return t < s.from; });
    if (after != spans.begin() && at < std::prev(after)->to) return std::prev(after)->offset;

    // A zone that is only a yearly rule (a POSIX TZ) repeats it in every
    // year: an instant of the first centuries is looked up some 400-year
    // cycles later, where Qt computes the rule (it never ends in year 1).
    long long shift = 0;
    if (at < Year1800 && zone_.previousTransition(Utc(Year1800)).atUtc.isValid())
        shift = ((Year1800 - at) / FourHundredYears + 1) * FourHundredYears;

    // The last change at or before the instant and the first after it.
    Span span{std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), 0};
    const QTimeZone::OffsetData last = zone_.previousTransition(Utc(at + shift + 1));
    const QTimeZone::OffsetData next = zone_.nextTransition(Utc(at + shift));
    if (last.atUtc.isValid()) {
        span.from = last.atUtc.toMSecsSinceEpoch() - shift;
        span.offset = last.offsetFromUtc;
    } else {
        span.offset = zone_.offsetFromUtc(Utc(at + shift));
    }
    if (next.atUtc.isValid()) span.to = next.atUtc.toMSecsSinceEpoch() - shift;
    spans.insert(after, span);
    return span.offset;
}

std::optional<ZoneRule> ZoneRuleNamed(std::string_view name)
{
    if (name.empty()) return std::nullopt;
    const QTimeZone zone(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    if (!zone.isValid()) return std::nullopt;
    return ZoneRule(zone);
}

}  // namespace veltrano

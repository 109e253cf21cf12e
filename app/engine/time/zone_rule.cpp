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

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a POSIX rule ("CET-1CEST", "<+25>-25") gives its standard or its
// summer time an offset of more than 24 hours: the rule's form allows hours
// from 0 to 24 only. Qt would take such a rule at its word and the C library
// cuts it to 24 hours: the zone is unknown. A zone's name ("Europe/Rome") has
// no offset after its first word, and says nothing here.
bool OffsetPastADay(std::string_view rule)
{
    std::size_t i = 0;
    const auto digits = [&] {
        int value = 0;
        const std::size_t first = i;
        for (; i < rule.size() && IsDigit(rule[i]); ++i) value = std::min(value * 10 + (rule[i] - '0'), 1000);
        return i == first ? -1 : value;
    };
    for (int time = 0; time < 2; ++time) {  // the standard time, then the summer time
        const std::size_t name = i;
        if (i < rule.size() && rule[i] == '<') {
            i = rule.find('>', i);
            if (i == std::string_view::npos) return false;
            ++i;
        } else {
            while (i < rule.size() && IsLetter(rule[i])) ++i;
        }
        if (i == name) return false;
        if (i < rule.size() && (rule[i] == '+' || rule[i] == '-')) ++i;
        const int hours = digits();
        if (hours > 24) return true;
        if (hours < 0) return false;  // a name without an offset
        while (i + 1 < rule.size() && rule[i] == ':' && IsDigit(rule[i + 1])) {
            ++i;
            digits();
        }
    }
    return false;
}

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
    if (name.empty() || OffsetPastADay(name)) return std::nullopt;
    const QTimeZone zone(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    if (!zone.isValid()) return std::nullopt;
    return ZoneRule(zone);
}

}  // namespace veltrano

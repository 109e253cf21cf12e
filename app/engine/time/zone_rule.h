#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QTimeZone>

#include "astro/types.h"

namespace veltrano {

// A zone of the system's zone database as Qt reads it: every offset from
// universal time that its clock ever showed, from its recorded history, and
// the rule its file closes with for the years after. Copies share the spans
// of constant offset already looked up, so that the many conversions of one
// refresh ask the database once for each change of the clocks they meet.
class ZoneRule {
public:
    explicit ZoneRule(const QTimeZone& zone);  // a valid zone

    // Seconds east of Greenwich in force at the universal instant (read to
    // the millisecond): from a change of the clocks, included, to the next.
    int OffsetSecondsAt(astro::TDateTime universal) const;

    // The zone's name in the database ("Europe/Rome"), or the POSIX rule it
    // was made from.
    QByteArray Name() const { return zone_.id(); }

private:
    struct Span {
        long long from;  // milliseconds since 1970, included
        long long to;    // excluded
        int offset;      // seconds east
    };
    QTimeZone zone_;
    std::shared_ptr<std::vector<Span>> spans_;  // sorted, never overlapping
};

// The zone of a name of the database ("Asia/Tokyo") or of a POSIX rule
// ("CET-1CEST,M3.5.0,M10.5.0/3"); nothing when it names no zone.
std::optional<ZoneRule> ZoneRuleNamed(std::string_view name);

// Where the zone comes from.
class ZoneRuleSource {
public:
    virtual ~ZoneRuleSource() = default;
    // The zone, or nothing when it cannot be read.
    virtual std::optional<ZoneRule> ReadRule() const = 0;
};

// The computer's zone, asked afresh at every call so that a change of it
// shows at the next refresh. On Windows the system's; elsewhere the one the
// TZ variable names when it is set (a zone name, with or without a leading
// ":", a POSIX rule, or the path of a file of the zone folder), otherwise
// /etc/localtime.
class SystemZoneRuleSource : public ZoneRuleSource {
public:
    std::optional<ZoneRule> ReadRule() const override;
};

// The C library opens the file TZ names at its first time conversion, and
// waits for ever on a pipe or a terminal. When TZ names something that exists
// and is not a regular file, which holds no zone, TZ becomes universal time,
// what an unreadable zone gives: call this before anything converts a time.
void UniversalTimeWhenTzNamesNoFile();

// A zone given once, for tests and for callers that pin the zone.
class FixedZoneRuleSource : public ZoneRuleSource {
public:
    explicit FixedZoneRuleSource(std::optional<ZoneRule> rule) : rule_(std::move(rule)) {}
    std::optional<ZoneRule> ReadRule() const override { return rule_; }

private:
    std::optional<ZoneRule> rule_;
};

}  // namespace veltrano

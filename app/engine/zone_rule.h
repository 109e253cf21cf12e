#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

// When one of the two yearly changes happens: the Sunday of week wDay (1-4, or
// 5 for the last one) of month wMonth, at wHour:wMinute on the clock that is in
// force before the change. wMonth 0 means the zone has no daylight saving.
struct TransitionDate {
    std::uint16_t wMonth = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
};

// The system's time-zone rule in the form the conversion works on; offsets in
// minutes, universal time minus local time (-60 for one hour east of Greenwich).
struct ZoneRule {
    std::int32_t Bias = 0;
    TransitionDate StandardDate;  // when standard time begins each year
    std::int32_t StandardBias = 0;
    TransitionDate DaylightDate;  // when daylight time begins each year
    std::int32_t DaylightBias = 0;
};

// Where the rule comes from. It is asked afresh at every conversion, so that a
// change of the system's zone shows at the next refresh.
class ZoneRuleSource {
public:
    virtual ~ZoneRuleSource() = default;
    // The rule, or nothing when it cannot be read.
    virtual std::optional<ZoneRule> ReadRule() const = 0;
};

// The operating system's zone. On Windows GetTimeZoneInformation; elsewhere the
// TZ variable when set (a POSIX rule, a zone name under the zoneinfo folder or
// a file path), otherwise /etc/localtime, each ending in the zone's POSIX rule.
class SystemZoneRuleSource : public ZoneRuleSource {
public:
    std::optional<ZoneRule> ReadRule() const override;
};

// The C library opens the file TZ names at its first time conversion, and
// waits for ever on a pipe or a terminal. When TZ names something that exists
// and is not a regular file, which holds no zone, TZ becomes universal time,
// what an unreadable zone gives: call this before anything converts a time.
void UniversalTimeWhenTzNamesNoFile();

// A rule given once, for tests and for callers that pin the zone.
class FixedZoneRuleSource : public ZoneRuleSource {
public:
    explicit FixedZoneRuleSource(std::optional<ZoneRule> rule) : rule_(rule) {}
    std::optional<ZoneRule> ReadRule() const override { return rule_; }

private:
    std::optional<ZoneRule> rule_;
};

// A POSIX TZ rule ("CET-1CEST,M3.5.0,M10.5.0/3") mapped onto ZoneRule; nothing
// when the text is not such a rule.
std::optional<ZoneRule> ParsePosixZoneRule(std::string_view text);

// The POSIX rule that ends a version 2 or later TZif file (its footer line);
// nothing when the content is not such a file or has an empty footer.
std::optional<std::string> TzifFooter(std::string_view content);

// The file a TZ value names, as the C library looks for it: a path, or a
// zone name under zoneinfoDir; empty for an empty value.
std::string ZoneFilePath(std::string_view tz, const std::string& zoneinfoDir);

// The rule named by a TZ value (POSIX rule, zone name or ":"-prefixed path),
// looking zone names up under zoneinfoDir.
std::optional<ZoneRule> RuleFromTzValue(std::string_view tz, const std::string& zoneinfoDir);

// The rule of a TZif file on disk.
std::optional<ZoneRule> RuleFromTzifFile(const std::string& path);

}  // namespace veltrano

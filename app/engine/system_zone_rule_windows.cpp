/*
 * Copies the Windows time zone settings into a ZoneRule, with biases in minutes such that UTC is
 * local time plus bias.
 */
#include <windows.h>

#include "app/engine/zone_rule.h"

namespace veltrano {

namespace {

TransitionDate FromSystemTime(const SYSTEMTIME& t)
{
    return TransitionDate{t.wMonth, t.wDay, t.wHour, t.wMinute};
}

}  // namespace

std::optional<ZoneRule> SystemZoneRuleSource::ReadRule() const
{
    TIME_ZONE_INFORMATION info{};
    // TIME_ZONE_ID_UNKNOWN is no failure: it is the answer for a zone without daylight saving.
    if (GetTimeZoneInformation(&info) == TIME_ZONE_ID_INVALID) return std::nullopt;
    ZoneRule rule;
    rule.Bias = info.Bias;
    rule.StandardDate = FromSystemTime(info.StandardDate);
    rule.StandardBias = info.StandardBias;
    rule.DaylightDate = FromSystemTime(info.DaylightDate);
    rule.DaylightBias = info.DaylightBias;
    return rule;
}

}  // namespace veltrano

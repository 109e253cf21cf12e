#include <cstdlib>

#include "app/engine/zone_rule.h"

namespace veltrano {

std::optional<ZoneRule> SystemZoneRuleSource::ReadRule() const
{
    const char* zoneinfo = std::getenv("TZDIR");
    const std::string dir = zoneinfo && *zoneinfo ? zoneinfo : "/usr/share/zoneinfo";
    if (const char* tz = std::getenv("TZ")) return RuleFromTzValue(tz, dir);
    return RuleFromTzifFile("/etc/localtime");
}

}  // namespace veltrano

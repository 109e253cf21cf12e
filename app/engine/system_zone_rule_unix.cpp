/*
 * Gets the zone rule from TZ when it is set, even to an empty value, and from /etc/localtime
 * otherwise.
 */
#include <cstdlib>

#include <sys/stat.h>

#include "app/engine/zone_rule.h"

namespace veltrano {

namespace {

std::string ZoneInfoDir()
{
    const char* zoneinfo = std::getenv("TZDIR");
    return zoneinfo && *zoneinfo ? zoneinfo : "/usr/share/zoneinfo";
}

}  // namespace

std::optional<ZoneRule> SystemZoneRuleSource::ReadRule() const
{
    if (const char* tz = std::getenv("TZ")) return RuleFromTzValue(tz, ZoneInfoDir());
    return RuleFromTzifFile("/etc/localtime");
}

// Acts only when TZ leads to something that exists but is no regular file, such as a directory; a
// failed stat leaves TZ alone.
void UniversalTimeWhenTzNamesNoFile()
{
    const char* tz = std::getenv("TZ");
    if (!tz) return;
    const std::string path = ZoneFilePath(tz, ZoneInfoDir());
    struct stat status {};
    if (!path.empty() && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        ::setenv("TZ", "UTC0", 1);
}

}  // namespace veltrano

// The computer's zone on a system that names it in TZ or /etc/localtime.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "app/engine/time/zone_rule.h"

namespace veltrano {

namespace {

// Zone files are a few kilobytes: anything much larger is no zone file.
constexpr std::uintmax_t MaxZoneFileBytes = 1 << 20;

std::string ZoneInfoDir()
{
    const char* zoneinfo = std::getenv("TZDIR");
    return zoneinfo && *zoneinfo ? zoneinfo : "/usr/share/zoneinfo";
}

// The file a TZ value names, as the C library looks for it: a path, or a
// zone name under the zone folder; empty for an empty value.
std::string ZoneFilePath(std::string_view tz)
{
    if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
    if (tz.empty()) return {};
    const std::string name(tz);
    return name.front() == '/' ? name : ZoneInfoDir() + "/" + name;
}

// The rule that ends a version 2 or later zone file: "\n<POSIX rule>\n".
std::optional<std::string> TzifFooter(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxZoneFileBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string content(static_cast<std::size_t>(size), '\0');
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    if (content.size() < 6 || content.compare(0, 4, "TZif") != 0 || content[4] < '2' || content.back() != '\n')
        return std::nullopt;
    const std::size_t open = content.rfind('\n', content.size() - 2);
    if (open == std::string::npos) return std::nullopt;
    return content.substr(open + 1, content.size() - open - 2);
}

// A zone file given by its path: by its name when it lies in the zone
// folder, where Qt reads the database; otherwise only the rule it closes
// with, for Qt reads no zone file from elsewhere.
std::optional<ZoneRule> ZoneOfFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const std::filesystem::path folder = std::filesystem::canonical("/usr/share/zoneinfo", error);
    if (!error) {
        const std::filesystem::path name = file.lexically_relative(folder);
        if (!name.empty() && *name.begin() != "..")
            if (auto zone = ZoneRuleNamed(name.string())) return zone;
    }
    const std::optional<std::string> footer = TzifFooter(file.string());
    return footer ? ZoneRuleNamed(*footer) : std::nullopt;
}

}  // namespace

std::optional<ZoneRule> SystemZoneRuleSource::ReadRule() const
{
    const char* tz = std::getenv("TZ");
    if (!tz) {
        const QTimeZone system = QTimeZone::systemTimeZone();
        if (system.isValid()) return ZoneRule(system);
        return ZoneOfFile("/etc/localtime");
    }
    std::string_view value(tz);
    if (!value.empty() && value.front() == ':') value.remove_prefix(1);
    if (value.empty()) return ZoneRuleNamed("UTC");  // as the C library reads it
    if (value.front() == '/') return ZoneOfFile(std::string(value));
    return ZoneRuleNamed(value);
}

void UniversalTimeWhenTzNamesNoFile()
{
    const char* tz = std::getenv("TZ");
    if (!tz) return;
    const std::string path = ZoneFilePath(tz);
    struct stat status {};
    if (!path.empty() && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        ::setenv("TZ", "UTC0", 1);
}

}  // namespace veltrano

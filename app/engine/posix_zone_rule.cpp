// The POSIX TZ rule (the form of the TZ variable and of a TZif file's
// footer) mapped onto the yearly recurring rule the conversion works on.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "app/engine/zone_rule.h"

namespace veltrano {

namespace {

// One POSIX transition: Mm.w.d, Jn (day 1-365, 29 February never counted) or
// n (day 0-365, counted), with the time of day in seconds (may be negative or
// beyond one day).
struct PosixTransition {
    enum class Kind { MonthWeekDay, JulianNoLeap, DayOfYear } kind = Kind::MonthWeekDay;
    int month = 0;
    int week = 0;
    int weekday = 0;
    int day = 0;
    long seconds = 2 * 3600;
};

// POSIX allows offsets of up to 24 hours; a transition's time of day may run
// from -167 to 167 hours (the extension zone files use, e.g. "M3.4.4/26").
constexpr long MaxOffsetHours = 24;
constexpr long MaxTransitionHours = 167;

// Zone files are a few kilobytes: anything much larger is no zone file.
constexpr std::uintmax_t MaxZoneFileBytes = 1 << 20;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c)
    {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    // A zone abbreviation: three or more letters, or anything in <...>.
    bool Name()
    {
        if (Take('<')) {
            while (!AtEnd() && Peek() != '>') ++pos_;
            return Take('>');
        }
        const std::size_t start = pos_;
        while (std::isalpha(static_cast<unsigned char>(Peek()))) ++pos_;
        return pos_ - start >= 3;
    }

    bool Number(long& value, int maxDigits)
    {
        int digits = 0;
        value = 0;
        while (digits < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        return digits > 0;
    }

    // [+|-]hh[:mm[:ss]] in seconds, hours up to maxHours, minutes and seconds
    // up to 59.
    bool Time(long& seconds, long maxHours)
    {
        const bool negative = Take('-');
        if (!negative) Take('+');
        long hours = 0;
        long minutes = 0;
        long secs = 0;
        if (!Number(hours, 3) || hours > maxHours) return false;
        if (Take(':') && (!Number(minutes, 2) || minutes > 59)) return false;
        if (Take(':') && (!Number(secs, 2) || secs > 59)) return false;
        seconds = hours * 3600 + minutes * 60 + secs;
        if (negative) seconds = -seconds;
        return true;
    }

    bool Transition(PosixTransition& t)
    {
        long value = 0;
        if (Take('M')) {
            long week = 0;
            long weekday = 0;
            if (!Number(value, 2) || !Take('.') || !Number(week, 1) || !Take('.') ||
                !Number(weekday, 1))
                return false;
            if (value < 1 || value > 12 || week < 1 || week > 5 || weekday > 6) return false;
            t.kind = PosixTransition::Kind::MonthWeekDay;
            t.month = static_cast<int>(value);
            t.week = static_cast<int>(week);
            t.weekday = static_cast<int>(weekday);
        } else if (Take('J')) {
            if (!Number(value, 3) || value < 1 || value > 365) return false;
            t.kind = PosixTransition::Kind::JulianNoLeap;
            t.day = static_cast<int>(value);
        } else {
            if (!Number(value, 3) || value > 365) return false;
            t.kind = PosixTransition::Kind::DayOfYear;
            t.day = static_cast<int>(value);
        }
        if (Take('/')) return Time(t.seconds, MaxTransitionHours);
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The month and day of a day of a non-leap year (1-365).
void MonthDayOf(int dayOfYear, int& month, int& day)
{
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = 1;
    while (month < 12 && dayOfYear > kLengths[month - 1]) dayOfYear -= kLengths[month++ - 1];
    day = dayOfYear;
}

// The nearest transition the rule can hold, which knows only the Sunday of a
// week number (1-4, 5 = last) of a month at a clock time within that day:
// - another weekday keeps its week number and moves to that week's Sunday;
// - a day of the year (Jn, n) becomes its month and the week its date falls
//   in (days 29-31 are the last week), reckoned in a non-leap year;
// - a time of day before 00:00 or from 24:00 on is clamped into the day
//   (00:00, 23:59); seconds are dropped.
TransitionDate ToTransitionDate(const PosixTransition& t)
{
    TransitionDate d;
    if (t.kind == PosixTransition::Kind::MonthWeekDay) {
        d.wMonth = static_cast<std::uint16_t>(t.month);
        d.wDay = static_cast<std::uint16_t>(t.week);
    } else {
        const int dayOfYear = t.kind == PosixTransition::Kind::JulianNoLeap
                                  ? t.day
                                  : std::min(t.day + 1, 365);
        int month = 0;
        int day = 0;
        MonthDayOf(dayOfYear, month, day);
        d.wMonth = static_cast<std::uint16_t>(month);
        d.wDay = static_cast<std::uint16_t>(std::min((day - 1) / 7 + 1, 5));
    }
    const long seconds = std::clamp(t.seconds, 0L, 23L * 3600 + 59 * 60);
    d.wHour = static_cast<std::uint16_t>(seconds / 3600);
    d.wMinute = static_cast<std::uint16_t>(seconds / 60 % 60);
    return d;
}

// "0/0,J365/25": daylight time all year round.
bool IsAllYear(const PosixTransition& start, const PosixTransition& end)
{
    return start.kind == PosixTransition::Kind::DayOfYear && start.day == 0 &&
           start.seconds == 0 && end.kind == PosixTransition::Kind::JulianNoLeap &&
           end.day == 365 && end.seconds - 3600 * 24 >= 0;
}

constexpr long MinutesOf(long seconds) { return seconds / 60; }

}  // namespace

std::optional<ZoneRule> ParsePosixZoneRule(std::string_view text)
{
    Reader in(text);
    long standardOffset = 0;  // POSIX offsets count west positive: UT minus local
    if (!in.Name() || !in.Time(standardOffset, MaxOffsetHours)) return std::nullopt;

    ZoneRule rule;
    rule.Bias = static_cast<std::int32_t>(MinutesOf(standardOffset));
    if (in.AtEnd()) return rule;  // no daylight saving

    if (!in.Name()) return std::nullopt;
    long daylightOffset = standardOffset - 3600;
    if (in.Peek() != ',' && !in.AtEnd() && !in.Time(daylightOffset, MaxOffsetHours)) return std::nullopt;

    // Without transitions the C library's default applies (the US rule).
    PosixTransition start{PosixTransition::Kind::MonthWeekDay, 3, 2, 0, 0, 2 * 3600};
    PosixTransition end{PosixTransition::Kind::MonthWeekDay, 11, 1, 0, 0, 2 * 3600};
    if (in.Take(',')) {
        if (!in.Transition(start) || !in.Take(',') || !in.Transition(end)) return std::nullopt;
    }
    if (!in.AtEnd()) return std::nullopt;

    if (IsAllYear(start, end)) {
        rule.Bias = static_cast<std::int32_t>(MinutesOf(daylightOffset));
        return rule;
    }
    rule.DaylightBias = static_cast<std::int32_t>(MinutesOf(daylightOffset - standardOffset));
    rule.DaylightDate = ToTransitionDate(start);
    rule.StandardDate = ToTransitionDate(end);
    return rule;
}

std::optional<std::string> TzifFooter(std::string_view content)
{
    // Version 2 and later files end with "\n<POSIX rule>\n".
    if (content.size() < 6 || content.substr(0, 4) != "TZif" || content[4] < '2' ||
        content.back() != '\n')
        return std::nullopt;
    const std::size_t open = content.rfind('\n', content.size() - 2);
    if (open == std::string_view::npos) return std::nullopt;
    std::string footer(content.substr(open + 1, content.size() - open - 2));
    if (footer.empty()) return std::nullopt;
    return footer;
}

std::optional<ZoneRule> RuleFromTzifFile(const std::string& path)
{
    // Only a regular file of a zone file's size: a folder or a device
    // (/dev/zero) is no zone, and reading one would fail or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxZoneFileBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string content(static_cast<std::size_t>(size), '\0');
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    const std::optional<std::string> footer = TzifFooter(content);
    if (!footer) return std::nullopt;
    return ParsePosixZoneRule(*footer);
}

std::string ZoneFilePath(std::string_view tz, const std::string& zoneinfoDir)
{
    if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
    if (tz.empty()) return {};
    const std::string name(tz);
    return name.front() == '/' ? name : zoneinfoDir + "/" + name;
}

std::optional<ZoneRule> RuleFromTzValue(std::string_view tz, const std::string& zoneinfoDir)
{
    const std::string path = ZoneFilePath(tz, zoneinfoDir);
    if (path.empty()) return std::nullopt;
    // A file named by the value wins, as with the C library; then the rule itself.
    if (auto rule = RuleFromTzifFile(path)) return rule;
    if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
    return ParsePosixZoneRule(tz);
}

}  // namespace veltrano

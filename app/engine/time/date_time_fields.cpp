#include "app/engine/time/date_time_fields.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/errors.h"

namespace veltrano {

namespace {

constexpr long long MSecsPerDay = 86'400'000;
constexpr long long DaysFrom0001To1899 = 693594;  // 0001-01-01 is day 1
constexpr long long MaxDayNumber = 3652059;       // 9999-12-31

[[noreturn]] void RaiseDecode()
{
    throw astro::EConvertError("Invalid argument to date decode");
}

// Day 1 = 0001-01-01 of the proleptic Gregorian calendar, to year, month, day.
void CivilFromDayNumber(long long dayNumber, DateTimeFields& f)
{
    const long long z = dayNumber - 1 + 306;  // days since 0000-03-01
    const long long era = z / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    f.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    f.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    f.Year = static_cast<int>(yoe + era * 400 + (f.Month <= 2 ? 1 : 0));
}

// The day number (0001-01-01 = 1) and the milliseconds of the day. A
// TDateTime counts days linearly, before 1899-12-30 as after it: the date is
// the floor and the rest the time of day (-1.25 is 28 December 1899, 18:00).
void SplitInstant(astro::TDateTime t, long long& dayNumber, long long& msecs)
{
    if (!std::isfinite(t) || std::fabs(t) > 3.0e6) RaiseDecode();
    const double whole = std::floor(t);
    msecs = std::llround(std::nearbyint((t - whole) * MSecsPerDay));
    dayNumber = static_cast<long long>(whole) + DaysFrom0001To1899;
    if (msecs >= MSecsPerDay) {  // 23:59:59.9996 is already the next day
        msecs -= MSecsPerDay;
        ++dayNumber;
    }
    if (dayNumber < 1 || dayNumber > MaxDayNumber) RaiseDecode();
}

}  // namespace

DateTimeFields DecodeDateTime(astro::TDateTime t)
{
    long long dayNumber = 0;
    long long msecs = 0;
    SplitInstant(t, dayNumber, msecs);
    DateTimeFields f;
    CivilFromDayNumber(dayNumber, f);
    f.Hour = static_cast<int>(msecs / 3'600'000);
    f.Minute = static_cast<int>(msecs / 60'000 % 60);
    f.Second = static_cast<int>(msecs / 1000 % 60);
    f.Millisecond = static_cast<int>(msecs % 1000);
    return f;
}

long long WholeMinutes(astro::TDateTime t)
{
    long long dayNumber = 0;
    long long msecs = 0;
    SplitInstant(t, dayNumber, msecs);
    return (dayNumber - DaysFrom0001To1899) * 1440 + msecs / 60'000;
}

int DayOfTheWeek(astro::TDateTime t)
{
    long long dayNumber = 0;
    long long msecs = 0;
    SplitInstant(t, dayNumber, msecs);
    return static_cast<int>((dayNumber - 1) % 7) + 1;  // 0001-01-01 was a Monday
}

astro::TDateTime MondayOf(astro::TDateTime date)
{
    return date - (DayOfTheWeek(date) - 1);
}

astro::TDateTime DateToDateTime(const QDate& date)
{
    return astro::EncodeDate(date.year(), date.month(), date.day());
}

QDate DateTimeToDate(astro::TDateTime t)
{
    const DateTimeFields f = DecodeDateTime(t);
    return QDate(f.Year, f.Month, f.Day);
}

}  // namespace veltrano

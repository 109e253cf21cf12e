#pragma once

#include <cstdint>

#include "astro/errors.h"
#include "astro/types.h"

namespace astro {

// Dates, Julian Days and TDateTime values turn into one another here without
// regard to time scale: each result is in the scale its argument was in (a
// Julian Day of dynamical time, a Julian Ephemeris Day, stays dynamical), and
// the epochs below are 00:00 of their date in whichever scale they are
// compared with.

// The run time's date encoder: the TDateTime of 00:00 of a date of the
// proleptic Gregorian calendar. Years 1 to 9999 only.
constexpr TDateTime EncodeDate(int year, int month, int day)
{
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                  {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > kDays[leap][month - 1])
        throw EConvertError("Invalid argument to date encode");
    int days = day;
    for (int m = 1; m < month; ++m) days += kDays[leap][m - 1];
    const int y = year - 1;
    days += y * 365 + y / 4 - y / 100 + y / 400;
    return static_cast<TDateTime>(days - 693594);  // 693594 days from 0001-01-01 to 1899-12-30
}

namespace detail {

enum class CalendarKind { Julian, Gregorian };

constexpr bool IsLeapYear(int year, CalendarKind kind)
{
    if (kind == CalendarKind::Julian) return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Meeus's Julian Day of 0h of a date, with the validation of the calendar.
constexpr Extended CalendarToJD(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                                CalendarKind kind)
{
    if (year < 1 || year > 9999) throw EConvertError("Invalid year");
    std::int64_t y = year;
    std::int64_t m = month;
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    if (m > 14) throw EConvertError("Invalid month");

    // The day is checked against the month as counted after the shift, so
    // months 0, 13 and 14 are checked as December, January and February.
    const std::int64_t realMonth = m > 12 ? m - 12 : m;
    const std::int64_t realYear = m > 12 ? y + 1 : y;
    std::int64_t length = 31;
    if (realMonth == 4 || realMonth == 6 || realMonth == 9 || realMonth == 11) length = 30;
    if (realMonth == 2) length = IsLeapYear(static_cast<int>(realYear), kind) ? 29 : 28;
    if (day < 1 || day > length) throw EConvertError("Invalid day");

    std::int64_t b = 0;
    if (kind == CalendarKind::Gregorian) {
        const std::int64_t a = y / 100;
        b = 2 - a + a / 4;
    }
    const std::int64_t whole = static_cast<std::int64_t>(365.25f * static_cast<Extended>(y + 4716)) +
                               static_cast<std::int64_t>(30.6001L * static_cast<Extended>(m + 1)) +
                               day + b;
    return static_cast<Extended>(whole) - 1524.5f;
}

}  // namespace detail

inline constexpr Extended GregorianChangeJD = 2299160.5L;  // 1582-10-15 00:00

// The Julian Day of TDateTime zero, from the run time's own encoding of 2000-01-01.
inline constexpr Extended JDOffset = 2451544.5L - EncodeDate(2000, 1, 1);

constexpr Extended DateTimeToJD(TDateTime t) { return JDOffset + t; }

constexpr TDateTime JDToDateTime(Extended jd) { return static_cast<TDateTime>(jd - JDOffset); }

constexpr Extended JulianCalendarToJD(std::uint16_t year, std::uint16_t month, std::uint16_t day)
{
    return detail::CalendarToJD(year, month, day, detail::CalendarKind::Julian);
}

constexpr Extended GregorianCalendarToJD(std::uint16_t year, std::uint16_t month, std::uint16_t day)
{
    return detail::CalendarToJD(year, month, day, detail::CalendarKind::Gregorian);
}

// The Julian Day in the calendar in force on that date.
constexpr Extended CalendarDateToJDWithChange(std::uint16_t year, std::uint16_t month,
                                              std::uint16_t day, Extended change)
{
    const Extended julian = JulianCalendarToJD(year, month, day);
    if (julian < change) return julian;
    const Extended gregorian = GregorianCalendarToJD(year, month, day);
    if (gregorian >= change) return gregorian;
    throw EConvertError("Date invalid due to calendar change");
}

constexpr Extended CalendarDateToJD(std::uint16_t year, std::uint16_t month, std::uint16_t day)
{
    return CalendarDateToJDWithChange(year, month, day, GregorianChangeJD);
}

constexpr TDateTime CalendarDateToDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day)
{
    return JDToDateTime(CalendarDateToJD(year, month, day));
}

// Constants of the module, fixed before any astronomy runs (at compile time).
inline constexpr Extended Epoch2000 = CalendarDateToDateTime(2000, 1, 1);  // 36526
inline constexpr Extended Epoch1999 = CalendarDateToDateTime(1999, 1, 1);  // 36161

}  // namespace astro

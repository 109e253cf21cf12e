#pragma once

#include <QDate>

#include "astro/types.h"

namespace veltrano {

// The whole fields of an instant rounded to the millisecond. A TDateTime is
// a linear count of days: the date is its floor, also before 1899-12-30, and
// the time of day what is left.
struct DateTimeFields {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

// Raises astro::EConvertError outside the years 1 to 9999 and for a value
// that is not finite.
DateTimeFields DecodeDateTime(astro::TDateTime t);

// The minutes from 1899-12-30 00:00 to the whole minute of a reading (so that
// a count divided by 1440 is a TDateTime), its seconds dropped after the
// rounding to the millisecond that its fields take.
long long WholeMinutes(astro::TDateTime t);

// Monday = 1 ... Sunday = 7.
int DayOfTheWeek(astro::TDateTime t);

// The Monday of a date's week, 00:00: a Sunday belongs to the week begun six
// days before.
astro::TDateTime MondayOf(astro::TDateTime date);

// 00:00 of a calendar date, and back.
astro::TDateTime DateToDateTime(const QDate& date);
QDate DateTimeToDate(astro::TDateTime t);

}  // namespace veltrano

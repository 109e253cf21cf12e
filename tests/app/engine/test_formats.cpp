/*
 * Checks how date-times, decimal numbers and error messages become text, and how a TDateTime is
 * split into calendar fields. Locale settings are first taken from QLocale and then handed to the
 * formatting functions, mostly through one shared Italian set, with German and US English as
 * contrast. Date-times are rounded to the millisecond before their fields are taken, so many cases
 * sit just beside a minute, a midnight or the epoch. Input that has no valid text or date must
 * raise one of the astro exceptions.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "app/engine/time/date_time_fields.h"
#include "app/engine/text/error_text.h"
#include "app/engine/text/formatted_text.h"
#include "astro/calendar.h"
#include "astro/errors.h"

namespace veltrano {
namespace {

using astro::EncodeDate;

// The settings are built at the first call and live until the program ends, so callers may keep
// the reference.
const LocaleFormats& Italian()
{
    static const LocaleFormats formats = LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return formats;
}

TEST(LocaleFormats, TakesTheItalianSettingsFromQLocale)
{
    const LocaleFormats& it = Italian();
    EXPECT_EQ(it.DecimalSeparator, u',');
    EXPECT_EQ(it.DateSeparator, u'/');
    EXPECT_EQ(it.TimeSeparator, u':');
    // The month names count from 0, so December is 11.
    EXPECT_EQ(it.LongMonthNames[11], QStringLiteral("dicembre"));
    EXPECT_EQ(it.LongTimeFormat, QStringLiteral("HH:mm:ss"));
}

TEST(LocaleFormats, DropsTheTimeZoneFieldOfTheLongTimeFormat)
{
    const LocaleFormats us = LocaleFormats::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // The AP field makes h count from 1 to 12; had the zone field stayed, it would follow AP here.
    EXPECT_EQ(us.LongTimeFormat, QStringLiteral("h:mm:ss AP"));
    EXPECT_EQ(us.DecimalSeparator, u'.');
    const LocaleFormats de = LocaleFormats::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.DateSeparator, u'.');
}

// The value is a long double so that a literal with L keeps its extra digits where the platform
// has them, while one without L brings in the error of a double.
struct FixedCase {
    long double value;
    const char* text;
};

class FixedOneDecimal : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedOneDecimal, RoundsHalvesAwayFromZeroOnTheDecimalValue)
{
    EXPECT_EQ(FormatFixedOneDecimal(GetParam().value, Italian()), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedOneDecimal,
    ::testing::Values(FixedCase{53.25L, "53,3"}, FixedCase{52.75L, "52,8"},
                      FixedCase{808.0L / 12, "67,3"}, FixedCase{0, "0,0"},
                      FixedCase{-7.5L, "-7,5"}, FixedCase{-7.25L, "-7,3"},
                      FixedCase{-0.04L, "0,0"}, FixedCase{99.96L, "100,0"},
                      FixedCase{0.05, "0,1"},   // the double just above 0.05
                      FixedCase{0.15, "0,1"},   // the double just below 0.15
                      FixedCase{29.530588L, "29,5"}, FixedCase{123456.75L, "123456,8"},
                      FixedCase{1234567.89L, "1234568,0"}, FixedCase{-1e-30L, "0,0"}));

// The two kinds of value raise different exceptions, so a caller can tell an undefined result from
// one that is too large.
TEST(FixedOneDecimal, RaisesForValuesThatAreNotFinite)
{
    EXPECT_THROW(FormatFixedOneDecimal(std::numeric_limits<long double>::quiet_NaN(), Italian()),
                 astro::EInvalidOp);
    EXPECT_THROW(FormatFixedOneDecimal(std::numeric_limits<long double>::infinity(), Italian()),
                 astro::EOverflow);
}

// Seconds are a double so that cases can lie a fraction of a millisecond away from a full minute.
astro::TDateTime At(int y, int mo, int d, int h, int mi, double s = 0)
{
    return EncodeDate(y, mo, d) + (h * 3600 + mi * 60 + s) / 86400.0;
}

// The short pattern pads the day and cuts the year to two digits, the long one does neither.
// Another locale changes the separator and the month name but not the order of the fields.
TEST(FormatDateTime, PrintsThePatternsOfTheAlmanac)
{
    const astro::TDateTime t = At(2001, 12, 5, 14, 30);
    EXPECT_EQ(FormatDateTime(ShortDateTimePattern, t, Italian()), QStringLiteral("05/12/01  14:30"));
    EXPECT_EQ(FormatDateTime(LongDateTimePattern, t, Italian()),
              QStringLiteral("5 dicembre 2001  14:30"));
    const LocaleFormats de = LocaleFormats::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatDateTime(ShortDateTimePattern, t, de), QStringLiteral("05.12.01  14:30"));
    EXPECT_EQ(FormatDateTime(LongDateTimePattern, t, de), QStringLiteral("5 Dezember 2001  14:30"));
}

TEST(FormatDateTime, RoundsToTheMillisecondBeforeTakingFields)
{
    // 59.9996 s rounds to 60.000 s, and the carry runs through the minute into the hour.
    EXPECT_EQ(FormatDateTime(ShortDateTimePattern, At(2024, 3, 20, 10, 59, 59.9996), Italian()),
              QStringLiteral("20/03/24  11:00"));
    // Here the same carry runs on through day, month and year.
    EXPECT_EQ(FormatDateTime(ShortDateTimePattern, At(2024, 12, 31, 23, 59, 59.9996), Italian()),
              QStringLiteral("01/01/25  00:00"));
    // 59.9994 s rounds to 59.999 s, so nothing carries and the pattern just leaves the seconds
    // out.
    EXPECT_EQ(FormatDateTime(ShortDateTimePattern, At(2024, 3, 20, 10, 59, 59.9994), Italian()),
              QStringLiteral("20/03/24  10:59"));
}

TEST(FormatDateTime, PrintsTheYearWithFourDigits)
{
    EXPECT_EQ(FormatDateTime(LongDateTimePattern, At(829, 3, 21, 6, 5), Italian()),
              QStringLiteral("21 marzo 0829  06:05"));
    EXPECT_EQ(FormatDateTime(u"yyyy", EncodeDate(1, 1, 1), Italian()), QStringLiteral("0001"));
    EXPECT_EQ(FormatDateTime(ShortDateTimePattern, At(829, 3, 21, 6, 5), Italian()),
              QStringLiteral("21/03/29  06:05"));
}

// A TDateTime counts days linearly: before 1899-12-30 too, the date is the
// floor and the time of day the rest.
TEST(DecodeDateTime, ReadsNegativeValuesAsTheDaysBeforeTheEpoch)
{
    // The floor of -1.25 is -2, which is 28 December, and the rest is 0.75 of a day, 18:00.
    // Cutting towards zero would give the 29th.
    EXPECT_EQ(FormatDateTime(ShortDateTimePattern, -1.25, Italian()), QStringLiteral("28/12/99  18:00"));
    EXPECT_EQ(FormatDateTime(LongDateTimePattern, -0.5, Italian()),
              QStringLiteral("29 dicembre 1899  12:00"));
    EXPECT_EQ(FormatDateTime(LongDateTimePattern, -1e-9, Italian()),  // rounds up to the epoch
              QStringLiteral("30 dicembre 1899  00:00"));
    // Six hours into the day before 15 October 1582. That day is the 14th: the Gregorian count
    // simply runs on backwards, with no jump to the Julian calendar.
    const DateTimeFields f = DecodeDateTime(EncodeDate(1582, 10, 15) - 0.75);
    EXPECT_EQ(f.Month, 10);
    EXPECT_EQ(f.Day, 14);
    EXPECT_EQ(f.Hour, 6);
    // The weekday needs the floor as well: -0.25 belongs to day -1, a Friday, while cutting
    // towards zero would give day 0, a Saturday.
    EXPECT_EQ(DayOfTheWeek(-0.25), 5);  // 29 December 1899 was a Friday
    EXPECT_EQ(DayOfTheWeek(EncodeDate(1899, 6, 21) + 0.75), 3);  // a Wednesday
}

// Encoding and decoding are inverse on both sides of the epoch, to the
// millisecond; an instant that rounds up to the next day's 00:00 is that day.
TEST(DecodeDateTime, RoundTripsAroundTheEpochAndBeforeIt)
{
    for (const QDate date : {QDate(1899, 12, 28), QDate(1899, 12, 29), QDate(1899, 12, 30), QDate(1899, 12, 31),
                             QDate(1899, 6, 21), QDate(1582, 10, 15), QDate(1, 1, 1), QDate(1900, 1, 1)}) {
        // The values next to a second or a midnight would come out one millisecond short if the
        // fraction were cut instead of rounded.
        for (const int ms : {0, 1, 999, 6 * 3600000, 12 * 3600000 + 1, 86399999}) {
            const astro::TDateTime t = DateToDateTime(date) + ms / 86400000.0;
            const DateTimeFields f = DecodeDateTime(t);
            EXPECT_EQ(QDate(f.Year, f.Month, f.Day), date) << date.toString(Qt::ISODate).toStdString() << " " << ms;
            EXPECT_EQ(((f.Hour * 60 + f.Minute) * 60 + f.Second) * 1000 + f.Millisecond, ms)
                << date.toString(Qt::ISODate).toStdString() << " " << ms;
        }
        // This is 0.4 ms before midnight, so the nearest millisecond is already the next day.
        const DateTimeFields next = DecodeDateTime(DateToDateTime(date) + 86399999.6 / 86400000.0);
        EXPECT_EQ(QDate(next.Year, next.Month, next.Day), date.addDays(1));
        EXPECT_EQ(next.Hour + next.Minute + next.Second + next.Millisecond, 0);
    }
}

// The valid days run from 1 January of year 1 to 31 December 9999. NaN and 1e300 do not fit any
// integer, and converting them is undefined in C++, so they have to be refused before a day number
// is taken.
TEST(DecodeDateTime, RaisesOutsideTheCalendar)
{
    EXPECT_THROW(DecodeDateTime(EncodeDate(1, 1, 1) - 1), astro::EConvertError);
    EXPECT_THROW(DecodeDateTime(EncodeDate(9999, 12, 31) + 1), astro::EConvertError);
    EXPECT_THROW(DecodeDateTime(std::numeric_limits<double>::quiet_NaN()), astro::EConvertError);
    EXPECT_THROW(DecodeDateTime(1e300), astro::EConvertError);
}

TEST(DayOfTheWeek, CountsMondayAsOne)
{
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 7, 29)), 1);
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 8, 4)), 7);
    EXPECT_EQ(DayOfTheWeek(0), 6);  // 1899-12-30 was a Saturday
    EXPECT_EQ(DateTimeToDate(EncodeDate(2024, 2, 29)), QDate(2024, 2, 29));
    // 36526 is the number of days from 30 December 1899, day 0, to 1 January 2000.
    EXPECT_EQ(DateToDateTime(QDate(2000, 1, 1)), 36526);
}

// Fractions of a second are dropped only after the rounding to the millisecond: 12.4 s shows 12,
// but 59.9996 s shows the next minute. On the twelve-hour clock, 00:05 reads 12:05 AM.
TEST(FormatLongTime, FollowsTheLongTimeFormat)
{
    EXPECT_EQ(FormatLongTime(At(2024, 6, 21, 5, 36, 12.4), Italian()), QStringLiteral("05:36:12"));
    EXPECT_EQ(FormatLongTime(At(2024, 6, 21, 5, 36, 59.9996), Italian()), QStringLiteral("05:37:00"));
    const LocaleFormats us = LocaleFormats::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatLongTime(At(2024, 6, 21, 14, 30, 5), us), QStringLiteral("2:30:05 PM"));
    EXPECT_EQ(FormatLongTime(At(2024, 6, 21, 0, 5, 0), us), QStringLiteral("12:05:00 AM"));
}

// The last character is compared by its code with the full stop, U+002E. Letters and digits lie
// above it and get one, the apostrophe, U+0027, lies below, and a full stop is not above itself.
// An empty text has no last character and stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterCharactersAboveIt)
{
    EXPECT_EQ(ErrorBoxText(QStringLiteral("No rises or sets calculable")),
              QStringLiteral("No rises or sets calculable."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("'' is not a valid integer value")),
              QStringLiteral("'' is not a valid integer value."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("'x'")), QStringLiteral("'x'"));  // an apostrophe is below it
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Done.")), QStringLiteral("Done."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("I/O error 2")), QStringLiteral("I/O error 2."));
    EXPECT_EQ(ErrorBoxText(QString()), QString());
}

}  // namespace
}  // namespace veltrano

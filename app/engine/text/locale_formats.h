#pragma once

#include <array>

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

#include "astro/types.h"

namespace veltrano {

// The system's settings that the almanac's texts follow.
struct LocaleFormats {
    QChar DecimalSeparator = u'.';
    QChar DateSeparator = u'/';   // what "/" prints in a date-time pattern
    QChar TimeSeparator = u':';   // what ":" prints in a date-time pattern
    std::array<QString, 12> LongMonthNames;  // January first, as a date uses them
    // The long time format as a Qt time pattern (h, hh, H, HH, mm, ss, AP/ap,
    // quoted literals), without a time-zone field.
    QString LongTimeFormat = QStringLiteral("HH:mm:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");

    static LocaleFormats FromLocale(const QLocale& locale);
    static LocaleFormats FromSystem();  // QLocale::system()
};

// Fixed one decimal: halves away from zero on the decimal value, at most 7
// significant digits, no thousands separator ("53,3" for 53.25 with a comma).
// A value that is not finite raises astro::EInvalidOp or astro::EOverflow.
QString FormatFixedOneDecimal(astro::Extended value, const LocaleFormats& formats);

// A date-time pattern: d, dd, m, mm, mmmm, yy, yyyy (always four digits), h,
// hh, n, nn, s, ss ("m"/"mm" right after an hour field are minutes), "/" and
// ":" print the separators, anything else prints as it is.
QString FormatDateTime(QStringView pattern, astro::TDateTime t, const LocaleFormats& formats);

// The patterns of the almanac.
inline constexpr QStringView ShortDateTimePattern = u"dd/mm/yy  hh:mm";
inline constexpr QStringView LongDateTimePattern = u"d mmmm yyyy  hh:mm";

// The time of day in the long time format (seconds shown).
QString FormatLongTime(astro::TDateTime t, const LocaleFormats& formats);

}  // namespace veltrano

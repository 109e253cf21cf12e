#pragma once

#include <array>

#include <QChar>
#include <QLocale>
#include <QString>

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

}  // namespace veltrano

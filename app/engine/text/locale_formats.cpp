#include "app/engine/text/locale_formats.h"

#include <QRegularExpression>

namespace veltrano {

namespace {

// The first character of a pattern that is neither a field letter, a quote
// nor a blank: the separator the pattern uses.
QChar SeparatorIn(const QString& pattern, QChar fallback)
{
    for (const QChar c : pattern) {
        if (!c.isLetter() && c != u'\'' && !c.isSpace() && c.category() != QChar::Other_Format)
            return c;
    }
    return fallback;
}

// The long time format without its time-zone field ("t" to "tttt", possibly
// in brackets) and the blanks around it.
QString WithoutZoneField(QString pattern)
{
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?\\bt+\\b\\)?\\s*"));
    return pattern.replace(zone, QString()).trimmed();
}

}  // namespace

LocaleFormats LocaleFormats::FromLocale(const QLocale& locale)
{
    LocaleFormats f;
    const QString decimal = locale.decimalPoint();
    if (decimal.size() == 1) f.DecimalSeparator = decimal[0];
    f.DateSeparator = SeparatorIn(locale.dateFormat(QLocale::ShortFormat), u'/');
    f.LongTimeFormat = WithoutZoneField(locale.timeFormat(QLocale::LongFormat));
    f.TimeSeparator = SeparatorIn(f.LongTimeFormat, u':');
    for (int m = 1; m <= 12; ++m) f.LongMonthNames[m - 1] = locale.monthName(m, QLocale::LongFormat);
    f.TimeAMString = locale.amText();
    f.TimePMString = locale.pmText();
    return f;
}

LocaleFormats LocaleFormats::FromSystem()
{
    return FromLocale(QLocale::system());
}

}  // namespace veltrano

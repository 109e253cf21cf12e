// The number and date-time texts of the almanac, after the system's settings.
#include "app/engine/text/formatted_text.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/engine/time/date_time_fields.h"
#include "astro/fp_check.h"

namespace veltrano {

namespace {

// With this limit 1234567.89 prints as 1234568 and a zero decimal: the eighth digit only decides
// the rounding.
constexpr int SignificantDigits = 7;

// Pads to at least two digits and never cuts, so 7 gives "07" and 123 stays "123".
QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Adds one unit at the last digit of a string of decimal digits; true when
// the carry runs out of the front (all nines).
bool IncrementDigits(std::string& digits)
{
    // Works from the last digit: "199" becomes "200" and returns false, while "99" becomes "00"
    // and returns true, leaving the caller to put the 1 in front.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The length of the run of the character at i (case-insensitive).
qsizetype RunLength(QStringView s, qsizetype i)
{
    // The index must lie inside the pattern, since this character is read before any bound is
    // tested; the result is therefore at least 1, which keeps the caller's loop moving.
    const QChar c = s[i].toLower();
    qsizetype n = 1;
    while (i + n < s.size() && s[i + n].toLower() == c) ++n;
    return n;
}

// A quoted literal starting at i (the quote itself); returns the text and
// moves i past the closing quote. Two quotes in a row stand for one.
QString QuotedLiteral(QStringView s, qsizetype& i)
{
    const QChar quote = s[i];
    QString text;
    // A literal that is never closed takes the rest of the pattern and leaves i at its end, so the
    // caller's loop stops there.
    for (++i; i < s.size(); ++i) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                text += quote;
                ++i;
                continue;
            }
            ++i;
            return text;
        }
        text += s[i];
    }
    return text;
}

}  // namespace

QString FormatFixedOneDecimal(astro::Extended value, const LocaleFormats& formats)
{
    // Comes first because the steps below cut up a text of the form d.ddde+xx, which an infinity
    // or a NaN does not print as.
    astro::RequireFinite(value);
    // The decimal value as the run time sees an extended: 18 significant digits.
    char buffer[64];
    // The sign is dropped here and put back at the end, so the first character is a digit: 53.25
    // gives "5.32500000000000000e+01".
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    const std::string text(buffer);
    // Joins the digit before the point to the 17 after it, skipping the point; the exponent 1 of
    // 53.25 then puts two digits before the point.
    std::string digits = text.substr(0, 1) + text.substr(2, 17);
    int pointPos = std::stoi(text.substr(text.find('e') + 1)) + 1;  // digits before the point
    // A value below 1 gets leading zeros so that one digit stands before the point: 0.04 has
    // exponent -2, pointPos -1, and becomes "004..." with pointPos 1.
    if (pointPos < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - pointPos), '0');
        pointPos = 1;
    }
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    // Keeps the integer digits and one decimal, or fewer when seven significant digits end sooner.
    // Leading zeros do not count as significant, and for zero itself only the first limit applies.
    std::size_t keep = static_cast<std::size_t>(pointPos) + 1;
    if (firstSignificant != std::string::npos)
        keep = std::min(keep, firstSignificant + SignificantDigits);

    // Halves away from zero on the decimal digits.
    const bool roundUp = keep < digits.size() && digits[keep] >= '5';
    // The rounding digit is read before this cut removes it. 99.96 keeps "999", rounds up to "000"
    // with a carry, and the 1 put in front makes "1000" with three digits before the point: 100
    // and a zero decimal.
    digits.resize(keep);
    if (roundUp && IncrementDigits(digits)) {
        digits.insert(0, 1, '1');
        ++pointPos;
    }
    // Puts zeros back where the seven-digit limit cut integer digits or the decimal, so the last
    // digit is again the decimal.
    digits.resize(static_cast<std::size_t>(pointPos) + 1, '0');

    QString integerPart = QString::fromLatin1(digits.substr(0, static_cast<std::size_t>(pointPos)));
    while (integerPart.size() > 1 && integerPart[0] == u'0') integerPart.remove(0, 1);
    // Tested on the rounded digits, so -0.04 prints as zero without a minus sign.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    QString result = (value < 0 && !zero) ? QStringLiteral("-") : QString();
    return result + integerPart + formats.DecimalSeparator + QChar(u'0' + (digits.back() - '0'));
}

QString FormatDateTime(QStringView pattern, astro::TDateTime t, const LocaleFormats& formats)
{
    const DateTimeFields f = DecodeDateTime(t);
    QString out;
    bool afterHour = false;  // "m" right after an hour field means minutes
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        // QuotedLiteral moves i past the closing quote itself, so the step at the end of the loop
        // must be skipped.
        if (c == u'"' || c == u'\'') {
            out += QuotedLiteral(pattern, i);
            continue;
        }
        if (c == u'/') {
            out += formats.DateSeparator;
            ++i;
            continue;
        }
        // Separators leave afterHour as it is; that is how the "mm" of "hh:mm" still reads as
        // minutes, while the one in "dd/mm/yy" is the month.
        if (c == u':') {
            out += formats.TimeSeparator;
            ++i;
            continue;
        }
        const qsizetype n = RunLength(pattern, i);
        if (lower == u'd') {
            out += n == 1 ? QString::number(f.Day) : TwoDigits(f.Day);
            afterHour = false;
        } else if (lower == u'm') {
            // Three or more letters name the month even after an hour field; the name array starts
            // at 0 for January.
            if (afterHour && n <= 2)
                out += n == 1 ? QString::number(f.Minute) : TwoDigits(f.Minute);
            else if (n >= 3)
                out += formats.LongMonthNames[static_cast<std::size_t>(f.Month - 1)];
            else
                out += n == 1 ? QString::number(f.Month) : TwoDigits(f.Month);
            afterHour = false;
        } else if (lower == u'y') {
            // 2024 gives "24" for one or two letters and "2024" for three or more.
            out += n <= 2 ? TwoDigits(f.Year % 100) : QStringLiteral("%1").arg(f.Year, 4, 10, QLatin1Char('0'));
            afterHour = false;
        } else if (lower == u'h') {
            out += n == 1 ? QString::number(f.Hour) : TwoDigits(f.Hour);
            afterHour = true;
        } else if (lower == u'n') {
            out += n == 1 ? QString::number(f.Minute) : TwoDigits(f.Minute);
            afterHour = false;
        } else if (lower == u's') {
            out += n == 1 ? QString::number(f.Second) : TwoDigits(f.Second);
            afterHour = false;
        } else {
            // Other characters are copied as a run and do not clear afterHour, so blanks between
            // hour and minutes do no harm.
            out += pattern.mid(i, n);
        }
        i += n;
    }
    return out;
}

QString FormatLongTime(astro::TDateTime t, const LocaleFormats& formats)
{
    const DateTimeFields f = DecodeDateTime(t);
    const QStringView pattern = formats.LongTimeFormat;
    // A lower-case "h" counts twelve hours only when the pattern has an AM/PM letter; "H" keeps
    // the 24-hour count.
    const bool twelveHour = pattern.contains(QLatin1Char('a'), Qt::CaseInsensitive);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = f.Hour % 12 == 0 ? 12 : f.Hour % 12;
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            out += QuotedLiteral(pattern, i);
            continue;
        }
        // Runs are matched by exact case here, unlike in FormatDateTime, because "h" and "H"
        // differ in a Qt time pattern.
        qsizetype n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        if (c == u'h' || c == u'H') {
            const int hour = (c == u'h' && twelveHour) ? hour12 : f.Hour;
            out += n == 1 ? QString::number(hour) : TwoDigits(hour);
        } else if (c == u'm') {
            out += n == 1 ? QString::number(f.Minute) : TwoDigits(f.Minute);
        } else if (c == u's') {
            out += n == 1 ? QString::number(f.Second) : TwoDigits(f.Second);
        } else if (c == u'A' || c == u'a') {
            // Noon, hour 12, already takes the PM text.
            const QString& text = f.Hour < 12 ? formats.TimeAMString : formats.TimePMString;
            out += c == u'a' ? text.toLower() : text;
            // "AP" and "ap" are one field
            if (i + n < pattern.size() && pattern[i + n].toLower() == u'p') ++n;
        } else {
            // The separators come through here unchanged, since this pattern holds the locale's
            // own.
            out += pattern.mid(i, n);
        }
        i += n;
    }
    return out;
}

}  // namespace veltrano

#include "app/engine/text/angle_text.h"

#include <cmath>
#include <limits>

#include "astro/errors.h"

namespace veltrano {

namespace {

[[noreturn]] void RaiseNotInteger(const QString& text)
{
    throw astro::EConvertError(
        QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
}

// The run time's substring: 1-based start clamped to 1, a count below 1 or a
// start past the end gives the empty text.
QString Copy(const QString& s, qsizetype index, qsizetype count)
{
    if (index < 1) index = 1;
    if (count < 1 || index > s.size()) return {};
    return s.mid(index - 1, count);
}

// 1-based position of the first occurrence, 0 when absent (also for an empty sub).
qsizetype Pos(const QString& sub, const QString& s)
{
    if (sub.isEmpty()) return 0;
    return s.indexOf(sub) + 1;
}

// Blanks and control characters removed at both ends.
QString Trim(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first].unicode() <= u' ') ++first;
    while (last > first && s[last - 1].unicode() <= u' ') --last;
    return s.mid(first, last - first);
}

}  // namespace

int StrToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size()) RaiseNotInteger(text);
    // Accumulate the magnitude with room for the one extra of the negative limit.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') RaiseNotInteger(text);
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit) RaiseNotInteger(text);
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int NthPos(const QString& sub, const QString& s, int n)
{
    qsizetype r = s.size();
    QString h = s;
    for (int i = 0; i < n; ++i) {
        const qsizetype at = Pos(sub, h);
        if (at > 0) {
            h = h.mid(at);
        } else {
            h.clear();
            ++r;
        }
    }
    return static_cast<int>(r - h.size());
}

AngleFields ParseAngleFields(const QString& text)
{
    const qsizetype length = text.size();
    qsizetype p = Pos(QStringLiteral(":"), text) - 1;
    if (p < 0) p = length;

    // The degrees field; a sign followed by blanks is read by trying again
    // without the sign, whose effect the "-" test below restores.
    AngleFields fields;
    try {
        fields.Degrees = StrToInt(Trim(Copy(text, 1, p)));
    } catch (const astro::EConvertError&) {
        if (length < 1 || (text[0] != u'+' && text[0] != u'-')) throw;
        fields.Degrees = StrToInt(Trim(Copy(text, 2, p - 1)));
    }
    fields.Negative = fields.Degrees < 0 || text.contains(u'-');

    if (p < length) {
        const qsizetype q = NthPos(QStringLiteral(":"), text, 2);
        const qsizetype n = q > length ? length - p : q - p - 2;
        fields.Minutes = StrToInt(Copy(text, p + 2, n));
        p += n + 2;
    }
    if (p < length) {
        const qsizetype q = NthPos(QStringLiteral(":"), text, 3);
        const qsizetype n = q > length ? length - p : q - p - 1;
        fields.Seconds = StrToInt(Copy(text, p + 1, n));
    }
    return fields;
}

astro::Extended AngleFromFields(const AngleFields& fields)
{
    const astro::Extended sign = fields.Negative ? -1 : 1;
    astro::Extended result = fields.Negative
                                 ? -std::abs(static_cast<astro::Extended>(fields.Degrees))
                                 : static_cast<astro::Extended>(fields.Degrees);
    result += sign * fields.Minutes / static_cast<astro::Extended>(60);
    result += sign * fields.Seconds / static_cast<astro::Extended>(3600);
    return result;
}

astro::Extended ParseAngleText(const QString& text)
{
    return AngleFromFields(ParseAngleFields(text));
}

PlaceLineTexts SplitPlaceLine(const QString& line)
{
    PlaceLineTexts texts;
    if (Trim(line).isEmpty()) return texts;
    texts.Blank = false;
    const qsizetype length = line.size();
    const qsizetype c = Pos(QStringLiteral(","), line);
    const qsizetype b = Pos(QStringLiteral(" "), line);
    texts.Latitude = Copy(line, b + 1, c - 1 - b);
    texts.Longitude = Copy(line, c + 1, length - c);
    // An angle holds no comma: one after the longitude begins the zone.
    if (c > 0) {
        const qsizetype zone = texts.Longitude.indexOf(u',');
        if (zone >= 0) {
            texts.Zone = texts.Longitude.mid(zone + 1).trimmed();
            texts.Longitude.truncate(zone);
        }
    }
    return texts;
}

QString PlaceName(const QString& line)
{
    const qsizetype b = Pos(QStringLiteral(" "), line);
    return b == 0 ? QString() : line.left(b - 1);
}

}  // namespace veltrano

#include "app/engine/text/decimal_degrees.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

namespace veltrano {

std::optional<double> DecimalDegrees(const QString& text)
{
    // Digits on both sides of the point: "45" stays a degrees:minutes:seconds
    // text of whole degrees. The lengths keep every match a finite number.
    static const QRegularExpression form(QStringLiteral(R"(^[+-]?\d{1,9}\.\d{1,20}$)"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString DegreesMinutesSeconds(double degrees)
{
    // Bounded before the conversion to an integer; no coordinate comes near it.
    const double seconds = std::min(std::round(std::abs(degrees) * 3600), 1000.0 * 3600);
    const long long whole = static_cast<long long>(seconds);
    return QString::asprintf("%c%02lld:%02lld:%02lld", std::signbit(degrees) ? '-' : '+', whole / 3600,
                             whole / 60 % 60, whole % 60);
}

QString ShownAngleText(const QString& text)
{
    const std::optional<double> degrees = DecimalDegrees(text);
    return degrees ? DegreesMinutesSeconds(*degrees) : text;
}

}  // namespace veltrano

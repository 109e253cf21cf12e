/*
 * Reads a typed latitude or longitude and checks its range. Check does the reading for both public
 * routes: CheckCoordinateText returns the problem as a value, while the conversion functions go
 * through CheckedAngle and throw. A text accepted by the first therefore converts without a range
 * error in the second.
 */
#include "app/engine/text/site_text.h"

#include <cmath>

#include "app/engine/text/angle_text.h"
#include "app/engine/text/decimal_degrees.h"
#include "astro/errors.h"

namespace veltrano {

namespace {

// The range of an east-positive coordinate, either way from 0.
int Limit(Coordinate which) { return which == Coordinate::Latitude ? 90 : 180; }

// The angle is filled in even when a problem is set, so it may be used only after problem is found
// empty.
struct CheckedText {
    astro::Extended angle = 0;
    std::optional<CoordinateProblem> problem;
};

// A text of decimal degrees ("41.5") is taken at its value; any other is read
// as degrees:minutes:seconds, which raises on a bad form.
CheckedText Check(Coordinate which, const QString& text)
{
    if (const std::optional<double> decimal = DecimalDegrees(text)) {
        const astro::Extended angle = *decimal;
        // The limit itself is allowed: a latitude of 90 passes, 90.1 does not.
        if (std::abs(angle) > Limit(which)) return {angle, CoordinateProblem::BeyondRange};
        return {angle, std::nullopt};
    }
    const AngleFields fields = ParseAngleFields(text);
    const astro::Extended angle = AngleFromFields(fields);
    // Tested before the range, so "91:75:00" is reported for its minutes. The fields are widened
    // first because the lowest value of a signed type has no positive counterpart in that type.
    if (std::abs(static_cast<long long>(fields.Minutes)) >= 60 ||
        std::abs(static_cast<long long>(fields.Seconds)) >= 60)
        return {angle, CoordinateProblem::SixtyOrMore};
    if (std::abs(angle) > Limit(which)) return {angle, CoordinateProblem::BeyondRange};
    return {angle, std::nullopt};
}

// The angle of a text that passes the site check.
astro::Extended CheckedAngle(Coordinate which, const QString& text)
{
    const CheckedText checked = Check(which, text);
    if (!checked.problem) return checked.angle;
    const char* const name = which == Coordinate::Latitude ? "latitude" : "longitude";
    if (*checked.problem == CoordinateProblem::SixtyOrMore) {
        throw astro::EConvertError(
            QStringLiteral("'%1' is not a valid %2: minutes and seconds run from 0 to 59")
                .arg(text, QLatin1String(name))
                .toStdString());
    }
    throw astro::EConvertError(QStringLiteral("'%1' is not a valid %2: it runs from -%3:00:00 to +%3:00:00")
                                   .arg(text, QLatin1String(name))
                                   .arg(Limit(which))
                                   .toStdString());
}

}  // namespace

std::optional<CoordinateProblem> CheckCoordinateText(Coordinate which, const QString& text)
{
    // Only a conversion error means a badly formed text; other exceptions pass through to the
    // caller.
    try {
        return Check(which, text).problem;
    } catch (const astro::EConvertError&) {
        return CoordinateProblem::NotAnAngle;
    }
}

astro::Extended LatitudeFromText(const QString& latitudeText)
{
    return CheckedAngle(Coordinate::Latitude, latitudeText);
}

// 12:36:00 east is 12.6 degrees and gives 347.4. The result is not reduced to one turn: 74 degrees
// west gives 434, and the whole range is 180 to 540.
astro::Extended LongitudeFromText(const QString& eastLongitudeText)
{
    // The rising and setting routines count longitude positive westward.
    return 360 - CheckedAngle(Coordinate::Longitude, eastLongitudeText);
}

Site SiteFromTexts(const QString& latitudeText, const QString& eastLongitudeText)
{
    Site site;
    // The latitude is read first, so when both texts are bad its error is the one raised, and no
    // half-filled site is returned.
    site.SiteLatitude = LatitudeFromText(latitudeText);
    site.SiteLongitude = LongitudeFromText(eastLongitudeText);
    return site;
}

}  // namespace veltrano

/*
 * Builds the Italian sentences the window shows about coordinates and colours the text of a field
 * according to its validity. The hint and the settings notice both take their explanation from
 * Rule, so one problem reads the same in each. Nothing is parsed here: the caller passes in the
 * problem already found.
 */
#include "app/window/coordinate_hint.h"

#include <QDir>
#include <QLineEdit>
#include <QPalette>

#include "app/engine/text/decimal_degrees.h"

namespace veltrano {
namespace {

QString Rule(Coordinate which, CoordinateProblem problem)
{
    switch (problem) {
    case CoordinateProblem::NotAnAngle:
        return QStringLiteral("la forma è GRADI:PRIMI:SECONDI o gradi decimali");
    case CoordinateProblem::SixtyOrMore:
        return QStringLiteral("primi e secondi vanno da 0 a 59");
    // The only problem whose text depends on the coordinate, so it leaves the switch: the limit is
    // 90 degrees for latitude and 180 for longitude.
    case CoordinateProblem::BeyondRange:
        break;
    }
    return which == Coordinate::Latitude ? QStringLiteral("va da -90:00:00 a +90:00:00")
                                         : QStringLiteral("va da -180:00:00 a +180:00:00");
}

}  // namespace

QString CoordinateHintLine(Coordinate which, CoordinateProblem problem)
{
    const QString name =
        which == Coordinate::Latitude ? QStringLiteral("Latitudine") : QStringLiteral("Longitudine");
    return name + QStringLiteral(" non valida: ") + Rule(which, problem) + QLatin1Char('.');
}

QString DecimalConversionLine(Coordinate which, const QString& text, const QString& degreesMinutesSeconds)
{
    const QString name =
        which == Coordinate::Latitude ? QStringLiteral("Latitudine") : QStringLiteral("Longitudine");
    // One call with all three values replaces the markers in a single pass, so a "%3" inside the
    // text stays as it is.
    return QStringLiteral("%1 %2\u00B0 = %3").arg(name, text, degreesMinutesSeconds);
}

QString ShownSiteText(const Site& site)
{
    // The routines' longitude counts westward from 360: the page's is eastward.
    const double east = static_cast<double>(site.EastLongitude());
    return QStringLiteral("Le pagine mostrano %1 N, %2 E.")
        .arg(DegreesMinutesSeconds(static_cast<double>(site.SiteLatitude)), DegreesMinutesSeconds(east));
}

QString SettingsLineNotice(const QString& file, int line, Coordinate which, const QString& text,
                           CoordinateProblem problem)
{
    const QString name =
        which == Coordinate::Latitude ? QStringLiteral("latitudine") : QStringLiteral("longitudine");
    // The last call fills %3 to %7 together, so a percent sign in the quoted text is not taken for
    // a marker.
    return QStringLiteral("Il file %1, riga %2, contiene \u00AB%3\u00BB, che non \u00E8 una %4 valida (%5). "
                          "Si usa la localit\u00E0 predefinita, %6 N %7 E.")
        .arg(QDir::toNativeSeparators(file))
        .arg(line)
        .arg(text, name, Rule(which, problem), DesignLatitudeText.toString(), DesignLongitudeText.toString());
}

void MarkCoordinateField(QLineEdit* field, bool invalid)
{
    // Starting from the field's own palette keeps its other colours; only the text role changes,
    // in every state of the field.
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, invalid ? InvalidTextColor() : ValidTextColor());
    field->setPalette(colours);
}

}  // namespace veltrano

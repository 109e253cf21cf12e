#pragma once

#include <optional>

#include <QColor>
#include <QString>

#include "app/engine/text/site_text.h"

class QLineEdit;

namespace veltrano {

// What the window tells about a coordinate text that names no place on Earth.

// One line under the coordinates: "Latitudine non valida: ...".
QString CoordinateHintLine(Coordinate which, CoordinateProblem problem);

// One line under the coordinates for a text of decimal degrees:
// "Latitudine 41.5° = +41:30:00".
QString DecimalConversionLine(Coordinate which, const QString& text, const QString& degreesMinutesSeconds);

// Which site the pages show while a field holds a text that names no place:
// "Le pagine mostrano +41:48:00 N, +12:36:00 E."
QString ShownSiteText(const Site& site);

// The notice for a settings file whose line holds such a text; the window then
// starts on the default site.
QString SettingsLineNotice(const QString& file, int line, Coordinate which, const QString& text,
                           CoordinateProblem problem);

// The text of a field is red while it is not valid, lime otherwise (the
// window frames it in red then); the text, the cursor and the focus stay as
// they are.
inline QColor ValidTextColor() { return QColor(0x00, 0xFF, 0x00); }
inline QColor InvalidTextColor() { return QColor(0xFF, 0x00, 0x00); }
void MarkCoordinateField(QLineEdit* field, bool invalid);

}  // namespace veltrano

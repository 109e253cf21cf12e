#pragma once

#include <optional>

#include <QString>

#include "app/engine/site.h"

class QLineEdit;

namespace veltrano {

// What the window tells about a coordinate text that names no place on Earth.

// One line under the coordinates: "Latitudine non valida: ...".
QString CoordinateHintLine(Coordinate which, CoordinateProblem problem);

// The notice for a settings file whose line holds such a text; the window then
// starts on the default site.
QString SettingsLineNotice(const QString& file, int line, Coordinate which, const QString& text,
                           CoordinateProblem problem);

// A red frame around a field whose text is not valid; none otherwise. The
// text, the cursor and the focus stay as they are.
void MarkCoordinateField(QLineEdit* field, bool invalid);

}  // namespace veltrano

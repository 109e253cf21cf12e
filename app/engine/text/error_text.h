#pragma once

#include <QString>

namespace veltrano {

// The text of the error box: the message, with a full stop appended when its
// last character has a code above that of the full stop.
QString ErrorBoxText(const QString& message);

}  // namespace veltrano

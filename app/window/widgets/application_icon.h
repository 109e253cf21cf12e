#pragma once

#include <QIcon>

namespace veltrano {

// The program's 32 x 32 icon, with copies enlarged pixel by pixel so that a
// scaled screen or a large task bar shows it sharp rather than blurred.
QIcon ApplicationIcon();

}  // namespace veltrano

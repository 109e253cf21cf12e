#pragma once

#include <optional>

#include <QString>

namespace veltrano {

// The value of a coordinate typed as decimal degrees ("45.5", "-73.9857",
// "+12.6"), as scripts write it; nothing for any other text.
std::optional<double> DecimalDegrees(const QString& text);

// "+45:30:00": the angle to the nearest second of arc, with its sign (a
// magnitude of more than 1000 degrees reads as 1000).
QString DegreesMinutesSeconds(double degrees);

// The text the site line shows for a coordinate text: decimal degrees as
// degrees:minutes:seconds, any other text as it is.
QString ShownAngleText(const QString& text);

}  // namespace veltrano

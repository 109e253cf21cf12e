#pragma once

#include <QString>

#include "app/engine/almanac/missing_reason.h"

namespace veltrano {

// What every output shows for a value that does not exist, or was not computed.
inline const QString MissingMark = QStringLiteral("\u2014");

// The reason as the window says it ("sempre sopra l'orizzonte", ...).
QString MissingReasonText(MissingReason reason);

// Why a twilight of the depth (degrees below the horizon) is missing: where
// the Sun stays above that depth all day, "il Sole non scende a 18° sotto
// l'orizzonte"; otherwise as MissingReasonText.
QString TwilightMissingText(MissingReason reason, int depthDegrees);

// "— (why)": a value that does not exist, and why.
QString MarkedMissing(const QString& why);

}  // namespace veltrano

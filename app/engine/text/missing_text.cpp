/*
 * Words the reasons why an event or a value is missing.
 */
#include "app/engine/text/missing_text.h"

namespace veltrano {

QString MissingReasonText(MissingReason reason)
{
    switch (reason) {
    case MissingReason::AlwaysAbove: return QStringLiteral("sempre sopra l'orizzonte");
    case MissingReason::AlwaysBelow: return QStringLiteral("sempre sotto l'orizzonte");
    case MissingReason::NoneThisDay: break;
    }
    // Also reached by a value outside the enumerators, so some text is always returned.
    return QStringLiteral("nessuna in questo giorno");
}

QString TwilightMissingText(MissingReason reason, int depthDegrees)
{
    // For a twilight, "always above" refers to its depth, not to the horizon, so it needs
    // different words.
    if (reason != MissingReason::AlwaysAbove) return MissingReasonText(reason);
    return QStringLiteral("il Sole non scende a %1\u00b0 sotto l'orizzonte").arg(depthDegrees);
}

QString MarkedMissing(const QString& why)
{
    return MissingMark + QStringLiteral(" (") + why + u')';
}

}  // namespace veltrano

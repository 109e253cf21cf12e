/*
 * Words what goes wrong for the user.
 */
#include "app/engine/text/error_text.h"

#include "app/engine/almanac/day_record.h"
#include "app/engine/text/formatted_text.h"

namespace veltrano {

QString ErrorBoxText(const QString& message)
{
    // Codes are compared, so a final ")" (41) or "." (46) stays as it is, while a letter or a
    // digit (48 and up) gets the full stop.
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

QString StopText(const DayRecord& day, const DayStop& stop, const LocaleFormats& formats)
{
    // A failure already carries its own words.
    if (stop.reason == StopReason::Failed) return QString::fromStdString(stop.message);
    return QStringLiteral("Il giorno %1 non esiste nell'ora di %2: gli orologi sono passati "
                          "dal giorno prima al giorno dopo.")
        .arg(FormatDateTime(u"d mmmm yyyy", day.date, formats), QString::fromStdString(stop.zoneName));
}

}  // namespace veltrano

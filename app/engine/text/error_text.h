#pragma once

#include <QString>

#include "app/engine/text/locale_formats.h"

namespace veltrano {

struct DayRecord;
struct DayStop;

// The text of the error box: the message, with a full stop appended when its
// last character has a code above that of the full stop.
QString ErrorBoxText(const QString& message);

// What stopped a day's almanac, as the error box and the reports say it: the
// astronomy's own words, or for a local date the zone's clock never shows
// "Il giorno 30 dicembre 2011 non esiste nell'ora di Pacific/Apia: ...".
QString StopText(const DayRecord& day, const DayStop& stop, const LocaleFormats& formats);

}  // namespace veltrano

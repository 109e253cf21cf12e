#pragma once

#include <QString>

#include "app/engine/text/locale_formats.h"
#include "astro/types.h"

namespace veltrano {

// The text of the error box: the message, with a full stop appended when its
// last character has a code above that of the full stop.
QString ErrorBoxText(const QString& message);

// "Il giorno 30 dicembre 2011 non esiste nell'ora di Pacific/Apia: ...": the
// error of a local date the zone's clock never shows.
QString NoLocalDateText(astro::TDateTime D, const QString& zoneName, const LocaleFormats& formats);

}  // namespace veltrano

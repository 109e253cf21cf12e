#pragma once

// Numbers and date-times as the almanac's texts write them, after the
// system's settings.

#include <QString>
#include <QStringView>

#include "app/engine/text/locale_formats.h"
#include "astro/types.h"

namespace veltrano {

// Fixed one decimal: halves away from zero on the decimal value, at most 7
// significant digits, no thousands separator ("53,3" for 53.25 with a comma).
// A value that is not finite raises astro::EInvalidOp or astro::EOverflow.
QString FormatFixedOneDecimal(astro::Extended value, const LocaleFormats& formats);

// A date-time pattern: d, dd, m, mm, mmmm, yy, yyyy (always four digits), h,
// hh, n, nn, s, ss ("m"/"mm" right after an hour field are minutes), "/" and
// ":" print the separators, anything else prints as it is.
QString FormatDateTime(QStringView pattern, astro::TDateTime t, const LocaleFormats& formats);

// The patterns of the almanac.
inline constexpr QStringView ShortDateTimePattern = u"dd/mm/yy  hh:mm";
inline constexpr QStringView LongDateTimePattern = u"d mmmm yyyy  hh:mm";

// The time of day in the long time format (seconds shown).
QString FormatLongTime(astro::TDateTime t, const LocaleFormats& formats);

}  // namespace veltrano

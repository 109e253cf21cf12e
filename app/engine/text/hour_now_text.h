#pragma once

#include <QString>

#include "app/engine/almanac/hour_now.h"
#include "app/engine/text/locale_formats.h"
#include "app/engine/time/zone_rule.h"

namespace veltrano {

// "Veltrano — ora di Marte fino alle 14:23", or "Veltrano" when there is no
// hour in progress; the end on the local clock, the minute the week's table
// shows for the next hour's start.
QString HourNowTitle(const HoursNow& now, const LocaleFormats& formats);

// "Nessuna ora planetaria: sempre sopra l'orizzonte"; empty while an hour runs.
QString NoHourNowText(const HoursNow& now);

// "Ora di Venere, fino alle 15:24": the notice of an hour that begins.
QString HourBeganText(const HourInForce& hour, const LocaleFormats& formats);

// The first instant after `now` at which what is in force can change: the
// end of the hour in progress, the start of the next one, or the next local
// midnight (a new day, a new week, new hours), whichever comes first.
astro::TDateTime NextHourBoundary(const HoursNow& now, const ZoneRuleSource& zone);

}  // namespace veltrano

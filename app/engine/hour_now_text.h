#pragma once

#include <QString>

#include "app/engine/hour_now.h"
#include "app/engine/locale_formats.h"
#include "app/engine/zone_rule.h"

namespace veltrano {

// The reason as the window says it ("sempre sopra l'orizzonte", ...).
QString MissingReasonText(MissingReason reason);

// Why a twilight of the depth (degrees below the horizon) is missing: where
// the Sun stays above that depth all day, "il Sole non scende a 18° sotto
// l'orizzonte"; otherwise as MissingReasonText.
QString TwilightMissingText(MissingReason reason, int depthDegrees);

// "Altra alba" or "Altro tramonto": the caption of the other crossings of the
// day beside a rising or a setting label.
QString OtherCrossingCaption(AlmanacLabel label);

// "Ora di Marte", "Ora del Sole", "Ora della Luna": the hour's name, with the
// article the Sun and the Moon take.
QString HourName(const PlanetaryHour& hour);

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

#pragma once

#include <QString>

#include "app/cli/almanac_request.h"
#include "app/cli/collected_almanac.h"
#include "app/engine/text/locale_formats.h"

namespace veltrano {

// The almanac of a day as text with the window's captions, grouped as its
// pages group them; values that were not computed are left out, a value that
// does not exist that day shows "—" and why.
QString TextReport(const AlmanacRequest& request, const CollectedAlmanac& almanac,
                   const LocaleFormats& formats);

// "Latitudine 33:55:33 S, longitudine 18:25:26 E": the texts without their
// signs, with the hemispheres, and what is to be said of the zone
// (", ora di Città del Capo (Africa/Johannesburg)").
QString SiteLine(const AlmanacRequest& request);

// "— (sempre sopra l'orizzonte)".
QString MissingText(MissingReason reason);

}  // namespace veltrano

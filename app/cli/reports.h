#pragma once

#include <QString>

#include "app/cli/almanac_request.h"
#include "app/cli/collected_almanac.h"
#include "app/engine/locale_formats.h"
#include "app/engine/zone_rule.h"

namespace veltrano {

// The almanac as text with the window's captions, grouped as its pages group
// them; values that were not computed are left out.
QString TextReport(const AlmanacRequest& request, const CollectedAlmanac& almanac,
                   const LocaleFormats& formats);

// The almanac as one JSON object: every value text, the instants behind them
// (ISO 8601, universal and local), the shared values, the week when asked,
// and the error when one stopped the computation.
QString JsonReport(const AlmanacRequest& request, const CollectedAlmanac& almanac,
                   const ZoneRuleSource& zone, const QString& error);

}  // namespace veltrano

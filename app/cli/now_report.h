#pragma once

#include <optional>

#include <QString>

#include "app/cli/almanac_request.h"
#include "app/cli/almanac_run.h"
#include "app/cli/json_writer.h"
#include "app/engine/almanac/hour_now.h"
#include "app/engine/text/locale_formats.h"

namespace veltrano {

// The hours in force at the instant, from the run's days.
HoursNow FindHoursNow(AlmanacRun& run, astro::TDateTime universal, const ZoneRuleSource& zone);

QString NowText(const AlmanacRequest& request, const HoursNow& now, const LocaleFormats& formats,
                const ZoneRuleSource& zone);
void NowJson(JsonWriter& json, const AlmanacRequest& request, const HoursNow& now,
             const ZoneRuleSource& zone);

}  // namespace veltrano

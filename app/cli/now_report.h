#pragma once

#include <optional>

#include <QString>

#include "app/cli/almanac_request.h"
#include "app/cli/almanac_run.h"
#include "app/cli/json_writer.h"
#include "app/engine/locale_formats.h"

namespace veltrano {

// A planetary hour with its bounds as universal instants.
struct HourInForce {
    QDate date;  // the day whose sunrise began its cycle
    PlanetaryHour hour;
    astro::TDateTime start = 0;
    astro::TDateTime end = 0;
};

// The hour in progress at an instant and the one after it, from the hours of
// the week grid; nothing where the day has no hours (the Sun does not rise
// or set), with the reason when one is known.
struct HoursNow {
    astro::TDateTime instant = 0;  // universal
    std::optional<HourInForce> current;
    std::optional<HourInForce> next;
    std::optional<MissingReason> missing;
};

HoursNow FindHoursNow(AlmanacRun& run, astro::TDateTime universal, const ZoneRuleSource& zone);

QString NowText(const AlmanacRequest& request, const HoursNow& now, const LocaleFormats& formats,
                const ZoneRuleSource& zone);
void NowJson(JsonWriter& json, const AlmanacRequest& request, const HoursNow& now,
             const ZoneRuleSource& zone);

}  // namespace veltrano

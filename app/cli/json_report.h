#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/almanac_request.h"
#include "app/cli/collected_almanac.h"
#include "app/cli/json_writer.h"
#include "app/engine/time/zone_rule.h"

namespace veltrano {

inline constexpr int JsonSchemaVersion = 1;

// The almanac of a day as one JSON object (almanac.schema.json, JSON.md):
// English keys grouped by body, every instant in ISO 8601 universal and local
// time, every number a number, each value's window text beside it; a value
// that does not exist that day is null with its reason.
class JsonReport {
public:
    JsonReport(const AlmanacRequest& request, const ZoneRuleSource& zone);
    void Day(JsonWriter& json, const CollectedAlmanac& day);

private:
    struct HourBound {
        std::string utc;
        std::string local;
    };
    const std::vector<HourBound>& Bounds(const DayHours& day);
    void Week(JsonWriter& json, const WeekHours& week);

    const AlmanacRequest& request_;
    const ZoneRuleSource& zone_;
    std::map<qint64, std::vector<HourBound>> bounds_;  // by Julian day: a week is shown by seven days
};

// The site and the zone, as every JSON output gives them.
void JsonSite(JsonWriter& json, const AlmanacRequest& request);
// The zone: its name ("Asia/Tokyo", or the value of TZ that names no zone),
// where it came from ("place", "option", "system"), TZ, and whether it was read.
void JsonTimeZone(JsonWriter& json, const AlmanacRequest& request, const ZoneRuleSource& zone);

// The object printed instead of the almanac when the run cannot start.
void JsonError(JsonWriter& json, const QString& message, const QString& file = QString(),
               int line = 0);

// "always_above", "always_below", "none_this_day".
const char* MissingReasonKey(MissingReason reason);

}  // namespace veltrano

// The computer's zone on Windows: the system's, as Qt reads it.
#include "app/engine/time/zone_rule.h"

namespace veltrano {

std::optional<ZoneRule> SystemZoneRuleSource::ReadRule() const
{
    const QTimeZone system = QTimeZone::systemTimeZone();
    if (!system.isValid()) return std::nullopt;
    return ZoneRule(system);
}

// Windows reads no zone file that TZ could name.
void UniversalTimeWhenTzNamesNoFile() {}

}  // namespace veltrano

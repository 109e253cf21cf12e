#include "app/cli/iso_time.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"

namespace veltrano {

namespace {

std::string Fields(astro::TDateTime t)
{
    const DateTimeFields f = DecodeDateTime(t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", f.Year, f.Month, f.Day,
                  f.Hour, f.Minute, f.Second, f.Millisecond);
    return text;
}

}  // namespace

std::string IsoUtc(astro::TDateTime universal)
{
    return Fields(universal) + 'Z';
}

std::string IsoLocal(astro::TDateTime universal, const ZoneRuleSource& zone)
{
    const astro::TDateTime local = UtcToLocal(universal, zone);
    // A zone's offset is well within a day.
    const int minutes = static_cast<int>(std::lround((local - universal) * 1440)) % 1440;
    const int magnitude = std::abs(minutes);
    char offset[16];
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return Fields(local) + offset;
}

std::string IsoPlain(astro::TDateTime t)
{
    return Fields(t);
}
}  // namespace veltrano

#include "app/cli/iso_time.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/engine/time/date_time_fields.h"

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

std::string IsoLocal(astro::TDateTime universal, astro::TDateTime local)
{
    // A zone's offset is well within a day; a local mean time of old has
    // seconds too, written as a third field.
    const int seconds = static_cast<int>(std::lround((local - universal) * 86400)) % 86400;
    const int magnitude = std::abs(seconds);
    char offset[16];
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", seconds < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
    std::string text = Fields(local) + offset;
    if (magnitude % 60 != 0) {
        std::snprintf(offset, sizeof offset, ":%02d", magnitude % 60);
        text += offset;
    }
    return text;
}

std::string IsoPlain(astro::TDateTime t)
{
    return Fields(t);
}
}  // namespace veltrano

/*
 * Converts the system clock's count of UTC milliseconds since 1970 to a TDateTime.
 */
#include "app/engine/time/now.h"

#include <QDateTime>

#include "astro/unix_time.h"

namespace veltrano {

astro::TDateTime UniversalNow()
{
    return astro::DateTimeFromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch());
}

}  // namespace veltrano

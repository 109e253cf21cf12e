/*
 * Adds the zone's current UTC offset to the epoch milliseconds, so the result reads as local time.
 */
#include "mooncomp/local_now.h"

#include <QDateTime>

#include "astro/unix_time.h"

namespace mooncomp {

astro::TDateTime LocalNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return astro::DateTimeFromUnixMilliseconds(now.toMSecsSinceEpoch() + now.offsetFromUtc() * 1000LL);
}

}  // namespace mooncomp

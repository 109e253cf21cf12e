#include "mooncomp/local_now.h"

namespace mooncomp {

astro::TDateTime ToDateTime(const QDateTime& local)
{
    constexpr double kMillisecondsPerDay = 86400000.0;
    const QDate zero(1899, 12, 30);
    return static_cast<double>(zero.daysTo(local.date())) +
           local.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
}

astro::TDateTime LocalNow() { return ToDateTime(QDateTime::currentDateTime()); }

}  // namespace mooncomp

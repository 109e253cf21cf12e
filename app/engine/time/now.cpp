#include "app/engine/time/now.h"

#include <QDateTime>

#include "app/engine/time/date_time_fields.h"

namespace veltrano {

astro::TDateTime UniversalNow()
{
    return DateToDateTime(QDate(1970, 1, 1)) + QDateTime::currentMSecsSinceEpoch() / 86400000.0;
}

}  // namespace veltrano

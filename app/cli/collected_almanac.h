#pragma once

#include <optional>

#include <QDate>
#include <QString>

#include "app/engine/almanac/almanac.h"
#include "app/engine/almanac/day_record.h"
#include "app/engine/text/day_texts.h"
#include "app/engine/text/hour_texts.h"

namespace veltrano {

// Everything computed for one day, kept for printing once it has finished or
// failed: the values, their texts, and the week's hours when asked.
struct CollectedAlmanac {
    QDate date;
    DayRecord record;
    DayTexts texts;
    std::optional<WeekHours> week;
    // The week's grids as the window shows them, when asked.
    std::optional<TextGrid> hoursGrid;
    std::optional<TextGrid> propertiesGrid;
    QString error;  // what stopped the day, empty when nothing did
};

}  // namespace veltrano

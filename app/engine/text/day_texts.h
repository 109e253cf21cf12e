#pragma once

// The texts of a day's values, as the window and the text report show them.

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "app/engine/almanac/day_record.h"
#include "app/engine/text/locale_formats.h"
#include "app/engine/text/value_table.h"

namespace veltrano {

// A value as shown: its text, or why it does not exist that day; neither
// where the day's computation stopped before it.
struct ShownValue {
    std::optional<QString> text;
    std::optional<MissingReason> missing;
    bool Reached() const { return text || missing; }
};

struct DayTexts {
    std::array<ShownValue, DayValueCount> values;
    // The day's other sunrises and sunsets on the clock, beside those shown.
    std::vector<QString> otherRises, otherSets;
    // Each twilight event's clock time, in the order of TwilightEvents
    // (twilight_events.h), empty where it does not happen; none where the
    // twilights were not computed.
    std::optional<std::array<QString, 6>> twilights;

    const ShownValue& operator[](DayValue value) const { return values[static_cast<std::size_t>(value)]; }
};

// The texts of every value of the record that was computed.
DayTexts FormatDay(const DayRecord& day, const LocaleFormats& formats);

// "10h 34m"; hours and minutes truncated toward zero ("-1h -30m").
QString LengthText(std::int32_t minutes);

}  // namespace veltrano

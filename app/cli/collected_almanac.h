#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include <QDate>

#include "app/engine/almanac_view.h"
#include "app/engine/planetary_hours.h"
#include "app/engine/twilights.h"

namespace veltrano {

// The Moon's numbers behind the texts of the day.
struct MoonNumbers {
    double illuminationPercent = 0;
    double ageDays = 0;
    double phaseAngle = 0;  // of the moon picture: near 0 full, near +-180 new, negative waning
};

// Everything the engine wrote for one day, kept for printing once it has
// finished or failed.
class CollectedAlmanac : public AlmanacView {
public:
    void SetMoonDate(astro::TDateTime date) override { moonDate = date; }
    void SetLabel(AlmanacLabel label, const QString& text) override { labels[label] = text; }
    void SetCell(AlmanacGrid grid, int column, int row, const QString& text) override
    {
        cells[{grid, column, row}] = text;
    }
    void SetColumnWidth(AlmanacGrid, int, int) override {}
    void SetInstant(AlmanacLabel label, astro::TDateTime universal) override
    {
        instants[label] = universal;
    }
    void SetMissing(AlmanacLabel label, MissingReason reason) override { missing[label] = reason; }
    void SetTwilights(const Twilights& told) override { twilights = told; }
    void SetOtherCrossings(AlmanacLabel label, const std::vector<ClockedEvent>& told) override
    {
        otherCrossings[label] = told;
    }

    // The text of a cell, empty when never written.
    QString Cell(AlmanacGrid grid, int column, int row) const
    {
        const auto it = cells.find({grid, column, row});
        return it == cells.end() ? QString() : it->second;
    }

    QDate date;
    std::map<AlmanacLabel, QString> labels;
    std::map<AlmanacLabel, astro::TDateTime> instants;
    std::map<AlmanacLabel, MissingReason> missing;
    std::map<std::tuple<AlmanacGrid, int, int>, QString> cells;
    std::optional<astro::TDateTime> moonDate;
    std::optional<MoonNumbers> moon;
    std::optional<Twilights> twilights;
    // The clock time of each twilight event that happens, as the Sun's times
    // show theirs, in the order of TwilightEvents (twilight_events.h).
    std::array<QString, 6> twilightTexts;
    // The day's other sunrises and sunsets, beside the ones shown, and their
    // clock times as the Sun's times show theirs.
    std::map<AlmanacLabel, std::vector<ClockedEvent>> otherCrossings;
    std::map<AlmanacLabel, std::vector<QString>> otherCrossingTexts;

    // The day's shared values, present when the day has hours.
    std::optional<double> DayHourMinutes;
    std::optional<double> NightHourMinutes;

    std::vector<DayHours> week;  // Monday to Sunday, when the week is asked as data
    QString error;               // what stopped the day, empty when nothing did
};

}  // namespace veltrano

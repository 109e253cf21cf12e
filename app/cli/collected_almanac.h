#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "app/engine/almanac_view.h"
#include "app/engine/day_lengths.h"

namespace veltrano {

// Everything the engine wrote, kept for printing once it has finished or failed.
class CollectedAlmanac : public AlmanacView {
public:
    void SetMoonDate(astro::TDateTime) override {}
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

    // The text of a cell, empty when never written.
    QString Cell(AlmanacGrid grid, int column, int row) const
    {
        const auto it = cells.find({grid, column, row});
        return it == cells.end() ? QString() : it->second;
    }

    std::map<AlmanacLabel, QString> labels;
    std::map<AlmanacLabel, astro::TDateTime> instants;
    std::map<std::tuple<AlmanacGrid, int, int>, QString> cells;

    // The selected day's shared values, each present once its step has run.
    std::optional<HourMinute> FirstHourStart;
    std::optional<double> DayHourMinutes;
    std::optional<double> NightHourMinutes;
};

}  // namespace veltrano

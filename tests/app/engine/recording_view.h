/*
 * Stands in for the real view in engine tests: each setter stores its value under its label or
 * grid position, where a later write replaces the earlier one. The writes list keeps the order of
 * calls for the Moon date, labels, missing reasons and twilights; cells, column widths and
 * instants leave no entry there.
 */
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "app/engine/almanac_view.h"
#include "app/engine/twilights.h"

namespace veltrano {

// Keeps what the engine writes, in order, over texts that stand for the old ones.
class RecordingView : public AlmanacView {
public:
    void SetMoonDate(astro::TDateTime date) override
    {
        moonDate = date;
        writes.push_back("Luna");
    }
    void SetLabel(AlmanacLabel label, const QString& text) override
    {
        labels[label] = text;
        writes.push_back(ControlName(label));
    }
    void SetCell(AlmanacGrid grid, int column, int row, const QString& text) override
    {
        cells[{grid, column, row}] = text;
    }
    void SetColumnWidth(AlmanacGrid grid, int column, int width) override
    {
        widths[{grid, column}] = width;
    }
    void SetInstant(AlmanacLabel label, astro::TDateTime universal) override
    {
        instants[label] = universal;
    }
    // Does not touch labels or instants, so a label given an instant and then a reason is found in
    // both maps.
    void SetMissing(AlmanacLabel label, MissingReason reason) override
    {
        missing[label] = reason;
        writes.push_back(std::string("missing ") + ControlName(label));
    }

    void SetTwilights(const Twilights& told) override
    {
        twilights = told;
        writes.push_back("twilights");
    }

    // Gives an empty text both for a label never written and for one written empty; only the map
    // itself tells them apart.
    QString Label(AlmanacLabel label) const
    {
        const auto it = labels.find(label);
        return it == labels.end() ? QString() : it->second;
    }
    QString Cell(AlmanacGrid grid, int column, int row) const
    {
        const auto it = cells.find({grid, column, row});
        return it == cells.end() ? QString() : it->second;
    }

    std::optional<astro::TDateTime> moonDate;
    std::map<AlmanacLabel, QString> labels;
    std::map<std::tuple<AlmanacGrid, int, int>, QString> cells;
    std::map<std::pair<AlmanacGrid, int>, int> widths;
    std::map<AlmanacLabel, astro::TDateTime> instants;
    std::map<AlmanacLabel, MissingReason> missing;
    std::optional<Twilights> twilights;
    std::vector<std::string> writes;
};

}  // namespace veltrano

#pragma once

#include <optional>

#include "app/window/pages/design_page.h"

class QPainter;

namespace veltrano {

class RectangleShape;
class StringGrid;
class TextGrid;
class TiledPicture;

// The page "Pianeti": the planetary hours of the week of the almanac's day,
// the hour in progress framed and today's heading underlined, and below them
// the table of the days' correspondences.
class PlanetsPage : public DesignPage {
public:
    explicit PlanetsPage(QTabWidget* tabs);

    // The owner-drawn cells of the two grids.
    void PianetiDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect);
    void ProprietaDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect);

    // The week's hours, and the names of its days above the correspondences.
    void ShowWeek(const TextGrid& hours, const TextGrid& weekdays);
    // The correspondences, which do not depend on the day.
    void ShowProperties(const TextGrid& properties);
    // The week's grid and the weekday names are whole or not shown at all.
    void ClearWeek();
    bool ShowsWeek() const;

    // Where the grid marks the hour now: the hour in progress and today.
    struct GridCell {
        int Column = 0;
        int Row = 0;
    };
    void MarkHourNow(std::optional<GridCell> hourNow, int todayColumn);
    std::optional<GridCell> HourNowCell() const { return hourNowCell_; }
    int TodayColumn() const { return todayColumn_; }  // 0: today is not shown

    TiledPicture* TileImage2 = nullptr;
    RectangleShape* Shape2 = nullptr;
    StringGrid* Pianeti = nullptr;
    StringGrid* Proprieta = nullptr;

private:
    void DrawHourNowMarks(QPainter& canvas, int ACol, int ARow, const QRect& Rect) const;

    std::optional<GridCell> hourNowCell_;
    int todayColumn_ = 0;
};

}  // namespace veltrano

#pragma once

// The texts of planetary hours: their names, their place in the day, their
// starts, and the week's grids as the window and the text report show them.

#include <array>
#include <vector>

#include <QString>

#include "app/engine/almanac/planetary_hours.h"
#include "app/engine/almanac/week_hours.h"

namespace veltrano {

// "Ora di Marte", "Ora del Sole", "Ora della Luna": the hour's name, with the
// article the Sun and the Moon take.
QString HourName(const PlanetaryHour& hour);

// "3ª diurna", "12ª notturna": the hour's place among the day's or the
// night's twelve; "3ª ora diurna" with the noun.
QString HourOfHalfText(const PlanetaryHour& hour, bool withNoun = false);

// A grid of texts, by column and row, empty where nothing is written.
class TextGrid {
public:
    TextGrid(int columns, int rows);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    const QString& Cell(int column, int row) const { return cells_[Index(column, row)]; }
    void Set(int column, int row, const QString& text) { cells_[Index(column, row)] = text; }

private:
    std::size_t Index(int column, int row) const { return static_cast<std::size_t>(column * rows_ + row); }
    int columns_, rows_;
    std::vector<QString> cells_;
};

// The week's planetary hours: the weekdays with their day numbers above
// (the calendar's date in capitals), the hour numbers down the left, each
// hour's start and planet; a day without hours has its column empty.
TextGrid WeekHoursGrid(const WeekHours& week, astro::TDateTime calendarDate);

// The weekdays' correspondences: the weekdays above (the calendar's date in
// capitals), "Pianeta", "Metallo", "Colore" down the left, each weekday's
// ruler, metal and colour.
TextGrid PropertiesGrid(astro::TDateTime monday, astro::TDateTime calendarDate);

}  // namespace veltrano

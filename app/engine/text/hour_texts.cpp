/*
 * Names planetary hours and fills the two weekly grids. Both grids share one layout: column 0
 * holds the row captions, row 0 the weekday headings, and columns 1 to 7 the days from Monday on.
 * Each cell is written through TextGrid::Set, and those left alone stay empty.
 */
#include "app/engine/text/hour_texts.h"

#include <cstdio>

#include "app/engine/almanac/planetary_tables.h"
#include "app/engine/time/date_time_fields.h"

namespace veltrano {

namespace {

// In the order of PlanetNames.
constexpr std::array<const char*, 7> HourOfPlanet = {
    "Ora della Luna", "Ora di Saturno", "Ora di Giove", "Ora di Marte",
    "Ora del Sole",   "Ora di Venere",  "Ora di Mercurio"};
// The same planet index reads both tables, so their lengths must agree.
static_assert(HourOfPlanet.size() == PlanetNames.size());

// "07:36 Luna": the hour's start and its planet's name. A refresh writes a
// week of these, so each is put together in one buffer.
QString StartText(const PlanetaryHour& hour, const char* planet)
{
    // The time and its blank take six characters and the terminator one, leaving 25 for the
    // planet's name. A longer name would make n exceed what the buffer holds.
    const HourMinute start = ShownClockMinute(hour.ClockStartMinutes);
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%02d:%02d %s", start.Hour, start.Minute, planet);
    return QString::fromLatin1(text, n);
}

// The weekday of each column, in capitals on the calendar's date.
QString WeekdayName(int column, astro::TDateTime day, astro::TDateTime calendarDate)
{
    const QString name = QString::fromLatin1(DayNames[static_cast<std::size_t>(column - 1)]);
    // The dates are compared as exact numbers, so a calendarDate with a time of day would not
    // match a whole date.
    return day == calendarDate ? name.toUpper() : name;
}

}  // namespace

QString HourName(const PlanetaryHour& hour)
{
    // A planet index beyond the table throws std::out_of_range.
    return QString::fromLatin1(HourOfPlanet.at(hour.Planet));
}

QString HourOfHalfText(const PlanetaryHour& hour, bool withNoun)
{
    // Night hours are numbered on from the day's twelve, so hour 15 reads as the 3rd of the night.
    return QStringLiteral("%1ª %2%3")
        .arg(hour.Daytime() ? hour.Number : hour.Number - 12)
        .arg(withNoun ? QStringLiteral("ora ") : QString())
        .arg(hour.Daytime() ? QStringLiteral("diurna") : QStringLiteral("notturna"));
}

// Cells lie column after column: with 4 rows, column 2, row 3 is cell 2 * 4 + 3 = 11. Indexes are
// not checked, so callers must stay within the size given here.
TextGrid::TextGrid(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows))
{
}

TextGrid WeekHoursGrid(const WeekHours& week, astro::TDateTime calendarDate)
{
    TextGrid grid(8, PlanetaryHoursPerDay + 1);
    for (int r = 1; r <= PlanetaryHoursPerDay; ++r) grid.Set(0, r, QString::number(r));
    for (int c = 1; c <= 7; ++c) {
        const astro::TDateTime day = week.monday + (c - 1);
        grid.Set(c, 0, WeekdayName(c, day, calendarDate) + u' ' + QString::number(DecodeDateTime(day).Day));
        const DayHours& hours = week.days[static_cast<std::size_t>(c - 1)];
        // The heading is already written, so a day without hours still shows its name and number.
        if (!hours.hours) continue;
        for (std::size_t i = 0; i < hours.hours->size(); ++i) {
            const PlanetaryHour& hour = (*hours.hours)[i];
            // Row 0 is the heading, hence the shift by one.
            grid.Set(c, static_cast<int>(i) + 1, StartText(hour, PlanetNames[hour.Planet]));
        }
    }
    return grid;
}

TextGrid PropertiesGrid(astro::TDateTime monday, astro::TDateTime calendarDate)
{
    TextGrid grid(8, 4);
    for (int r = 1; r <= 3; ++r)
        grid.Set(0, r, QString::fromLatin1(PropertyCaptions[static_cast<std::size_t>(r - 1)]));
    for (std::size_t c = 1; c <= 7; ++c) {
        const int column = static_cast<int>(c);
        grid.Set(column, 0, WeekdayName(column, monday + static_cast<double>(c - 1), calendarDate));
        // The ruler is looked up in two steps, weekday to planet index, then index to name. Metals
        // and colours alternate in one list: the third weekday reads entries 4 and 5.
        grid.Set(column, 1, QString::fromLatin1(PlanetNames[DayRulers[c - 1]]));
        grid.Set(column, 2, QString::fromLatin1(MetalsAndColours[2 * c - 2]));
        grid.Set(column, 3, QString::fromLatin1(MetalsAndColours[2 * c - 1]));
    }
    return grid;
}

}  // namespace veltrano

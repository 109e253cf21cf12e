// The planets page: the week's planetary hours and the weekdays' correspondences.
#include <cmath>

#include "app/engine/almanac.h"
#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"
#include "app/engine/planetary_hours.h"
#include "app/engine/planetary_tables.h"

namespace veltrano {

namespace {

// A number with a "0" in front when its text has one character.
QString Padded(int n)
{
    const QString text = QString::number(n);
    return text.size() == 1 ? u'0' + text : text;
}

}  // namespace

// Elapsed time and clock reading are kept apart: t grows by the hour lengths alone and gives the
// instants, while the clock values also take in any change of offset since the first hour. If the
// offset falls from 120 to 60 minutes in the night, t = 1620 reads 1560, that is 02:00 and not
// 03:00.
DayHourList PlanetaryHoursOfDay(const HoursBasis& basis, std::uint8_t ruler,
                                const ZoneRuleSource& zone)
{
    // The zone's offset in whole minutes at a universal instant.
    const auto offset = [&](astro::TDateTime universal) {
        // Subtracting two day numbers leaves floating-point noise; rounding makes equal offsets
        // cancel exactly in clock().
        return static_cast<double>(std::llround((UtcToLocal(universal, zone) - universal) * 1440));
    };
    const double first = 60.0 * basis.FirstHourStart.Hour + basis.FirstHourStart.Minute;
    const double firstOffset = offset(basis.FirstHourInstant);
    const auto instant = [&](double minutes) {
        return basis.FirstHourInstant + (minutes - first) / 1440;
    };
    // The clock at the instant of t, which jumps with the clocks at night.
    const auto clock = [&](double minutes) { return minutes + (offset(instant(minutes)) - firstOffset); };

    // Without a night length only the twelve day hours are built, so the loop never reaches the
    // dereference of NightHourMinutes for r > 12.
    const int count = basis.NightHourMinutes ? PlanetaryHoursPerDay : PlanetaryHoursPerDay / 2;
    DayHourList hours(static_cast<std::size_t>(count));
    double t = first;  // minutes since midnight on the clock of the first hour
    std::uint8_t planet = ruler;
    for (int r = 1; r <= count; ++r) {
        PlanetaryHour& hour = hours[static_cast<std::size_t>(r - 1)];
        hour.Number = r;
        hour.Planet = planet;
        hour.Start = instant(t);
        hour.ClockStartMinutes = clock(t);
        t += r <= 12 ? basis.DayHourMinutes : *basis.NightHourMinutes;
        // The next hour starts from this same t, so its Start equals this End exactly, with no gap
        // or overlap.
        hour.End = instant(t);
        hour.ClockEndMinutes = clock(t);
        // The order of PlanetNames is the cycle itself, so one step is one hour. From the Sun (4),
        // 24 steps lead to 28 % 7 = 0, the Moon, ruler of the following day.
        planet = static_cast<std::uint8_t>((planet + 1) % PlanetNames.size());
    }
    return hours;
}

// The hour is taken from the rounded total, so 419.7 gives 420, hour 7 and minute 0: 07:00, not
// 06:60. One day at most is taken off, so the reading must not be negative and must round to less
// than 48 hours.
HourMinute ShownClockMinute(double clockMinutes)
{
    // The minutes come from the hour before it wraps past midnight.
    int h = static_cast<int>(std::nearbyint(clockMinutes)) / 60;
    const int m = static_cast<int>(std::nearbyint(clockMinutes - 60.0 * h));
    if (h > 23) h -= 24;
    return {static_cast<std::uint16_t>(h), static_cast<std::uint16_t>(m)};
}

std::array<QString, PlanetaryHoursPerDay> HourStartTexts(const DayHourList& hours)
{
    std::array<QString, PlanetaryHoursPerDay> texts;
    // A day without night hours fills twelve entries and leaves the others empty; the list may not
    // exceed 24.
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const HourMinute start = ShownClockMinute(hours[i].ClockStartMinutes);
        texts[i] = Padded(start.Hour) + u':' + Padded(start.Minute);
    }
    return texts;
}

DayHours Almanac::PlanetaryHoursOf(astro::TDateTime D)
{
    const ZoneForCall zone(*this);
    // Must come first: the missing reasons, first hour and hour lengths read below are shared
    // members that this call sets for D.
    UpdateAlmanac(false, D);
    DayHours day;
    day.date = DateTimeToDate(D);
    if (hoursMissing) {
        day.missing = hoursMissing;
    } else {
        // A reason can stand beside hours: when only the night is missing, the day still gets its
        // twelve day hours.
        day.missing = nightHoursMissing;
        std::optional<double> night;
        if (!nightHoursMissing) night = NightHourMinutes;
        const HoursBasis basis{FirstHourStart, FirstHourInstant, DayHourMinutes, night};
        // DayOfTheWeek counts from Monday = 1 to Sunday = 7, hence the - 1.
        day.hours = PlanetaryHoursOfDay(basis, DayRulers[static_cast<std::size_t>(DayOfTheWeek(D) - 1)],
                                        *callZone_);
    }
    return day;
}

void Almanac::FillPlanetaryHours(astro::TDateTime calendarDate)
{
    const ZoneForCall zone(*this);
    astro::TDateTime D = calendarDate;
    while (DayOfTheWeek(D) != 1) D -= 1;  // a Sunday belongs to the week begun six days before
    view_.SetColumnWidth(AlmanacGrid::Pianeti, 0, 20);

    for (int c = 1; c <= 7; ++c) {
        const astro::TDateTime d = D + (c - 1);
        QString name = QString::fromLatin1(DayNames[static_cast<std::size_t>(c - 1)]);
        // Capitals mark the chosen date, in the headings of both grids since they share the name.
        if (d == calendarDate) name = name.toUpper();
        view_.SetCell(AlmanacGrid::Pianeti, c, 0,
                      name + u' ' + QString::number(DecodeDateTime(d).Day));
        view_.SetCell(AlmanacGrid::Proprieta, c, 0, name);
    }
    for (int r = 1; r <= PlanetaryHoursPerDay; ++r)
        view_.SetCell(AlmanacGrid::Pianeti, 0, r, QString::number(r));

    for (int c = 1; c <= 7; ++c) {
        const astro::TDateTime d = D + (c - 1);
        const DayHours day = PlanetaryHoursOf(d);
        // HourColumn reads the hour lengths left in the shared members by PlanetaryHoursOf, so it
        // has to run before the next day is computed. A day without hours gives blank texts, which
        // overwrite whatever the column held.
        const std::array<QString, PlanetaryHoursPerDay> texts =
            day.hours ? HourColumn(*day.hours) : std::array<QString, PlanetaryHoursPerDay>{};
        for (int r = 1; r <= PlanetaryHoursPerDay; ++r)
            view_.SetCell(AlmanacGrid::Pianeti, c, r, texts[static_cast<std::size_t>(r - 1)]);
    }
    UpdateAlmanac(false, D + 7);  // the shared values of the next Monday, as the week leaves them
}

std::array<QString, PlanetaryHoursPerDay> Almanac::HourColumn(const DayHourList& hours)
{
    // Consecutive days ask for the same week again: its columns are remembered.
    const auto key = std::make_tuple(int{hours.front().Planet}, hours.front().Start, DayHourMinutes,
                                     NightHourMinutes, hours.front().ClockStartMinutes,
                                     hours.back().ClockStartMinutes);
    return hourColumns_.Get(key, [&] {
        std::array<QString, PlanetaryHoursPerDay> texts = HourStartTexts(hours);
        for (std::size_t i = 0; i < hours.size(); ++i)
            texts[i] += u' ' + QString::fromLatin1(PlanetNames[hours[i].Planet]);
        return texts;
    });
}

// Row 0 is left to FillPlanetaryHours, whose weekday names change with the chosen date; the rows
// filled here are the same for every week.
void Almanac::FillProperties()
{
    for (int r = 1; r <= 3; ++r) {
        view_.SetCell(AlmanacGrid::Proprieta, 0, r,
                      QString::fromLatin1(PropertyCaptions[static_cast<std::size_t>(r - 1)]));
    }
    for (std::size_t c = 1; c <= 7; ++c) {
        const int column = static_cast<int>(c);
        view_.SetCell(AlmanacGrid::Proprieta, column, 1,
                      QString::fromLatin1(PlanetNames[DayRulers[c - 1]]));
        // The table holds two neighbouring entries for each weekday: column 3 takes indexes 4 and
        // 5 for rows 2 and 3.
        view_.SetCell(AlmanacGrid::Proprieta, column, 2,
                      QString::fromLatin1(MetalsAndColours[2 * c - 2]));
        view_.SetCell(AlmanacGrid::Proprieta, column, 3,
                      QString::fromLatin1(MetalsAndColours[2 * c - 1]));
    }
}

}  // namespace veltrano

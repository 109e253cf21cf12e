// The planets page: the week's planetary hours and the weekdays' correspondences.
#include <cmath>

#include "app/engine/almanac.h"
#include "app/engine/date_time_fields.h"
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

std::array<PlanetaryHour, PlanetaryHoursPerDay> PlanetaryHoursOfDay(HourMinute first,
                                                                    double dayHourMinutes,
                                                                    double nightHourMinutes,
                                                                    std::uint8_t ruler)
{
    std::array<PlanetaryHour, PlanetaryHoursPerDay> hours;
    double t = 60.0 * first.Hour + first.Minute;  // minutes since local midnight
    std::uint8_t planet = ruler;
    for (int r = 1; r <= PlanetaryHoursPerDay; ++r) {
        PlanetaryHour& hour = hours[static_cast<std::size_t>(r - 1)];
        hour.Number = r;
        hour.Planet = planet;
        hour.StartMinutes = t;
        t += r <= 12 ? dayHourMinutes : nightHourMinutes;
        hour.EndMinutes = t;
        planet = static_cast<std::uint8_t>((planet + 1) % PlanetNames.size());
    }
    return hours;
}

std::array<QString, PlanetaryHoursPerDay> HourStartTexts(HourMinute first, double dayHourMinutes,
                                                         double nightHourMinutes)
{
    std::array<QString, PlanetaryHoursPerDay> texts;
    const auto hours = PlanetaryHoursOfDay(first, dayHourMinutes, nightHourMinutes, 0);
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const double t = hours[i].StartMinutes;
        // The minutes come from the hour before it wraps past midnight.
        int h = static_cast<int>(std::nearbyint(t)) / 60;
        const int m = static_cast<int>(std::nearbyint(t - 60.0 * h));
        if (h > 23) h -= 24;
        texts[i] = Padded(h) + u':' + Padded(m);
    }
    return texts;
}

void Almanac::FillPlanetaryHours(astro::TDateTime calendarDate)
{
    const ZoneForCall zone(*this);
    astro::TDateTime D = calendarDate;
    while (DayOfTheWeek(D) != 1) D -= 1;  // a Sunday belongs to the week begun six days before
    UpdateAlmanac(false, D);
    view_.SetColumnWidth(AlmanacGrid::Pianeti, 0, 20);

    for (int c = 1; c <= 7; ++c) {
        const astro::TDateTime d = D + (c - 1);
        QString name = QString::fromLatin1(DayNames[static_cast<std::size_t>(c - 1)]);
        if (d == calendarDate) name = name.toUpper();
        view_.SetCell(AlmanacGrid::Pianeti, c, 0,
                      name + u' ' + QString::number(DecodeDateTime(d).Day));
        view_.SetCell(AlmanacGrid::Proprieta, c, 0, name);
    }
    for (int r = 1; r <= PlanetaryHoursPerDay; ++r)
        view_.SetCell(AlmanacGrid::Pianeti, 0, r, QString::number(r));

    for (int c = 1; c <= 7; ++c) {
        const astro::TDateTime d = D + (c - 1);
        // A day without a sunrise, a sunset or the next sunrise (met only by
        // an almanac that goes on past missing events) has no hours.
        const std::array<QString, PlanetaryHoursPerDay> texts =
            sharedValuesKnown ? HourColumn(DayRulers[static_cast<std::size_t>(c - 1)])
                              : std::array<QString, PlanetaryHoursPerDay>{};
        for (int r = 1; r <= PlanetaryHoursPerDay; ++r)
            view_.SetCell(AlmanacGrid::Pianeti, c, r, texts[static_cast<std::size_t>(r - 1)]);
        UpdateAlmanac(false, d + 1);  // the next column's day (after Sunday, next Monday)
    }
}

std::array<QString, PlanetaryHoursPerDay> Almanac::HourColumn(std::size_t ruler)
{
    // Consecutive days ask for the same week again: its columns are remembered.
    const auto key = std::make_tuple(static_cast<int>(ruler), int{FirstHourStart.Hour},
                                     int{FirstHourStart.Minute}, DayHourMinutes, NightHourMinutes);
    return hourColumns_.Get(key, [&] {
        std::array<QString, PlanetaryHoursPerDay> texts =
            HourStartTexts(FirstHourStart, DayHourMinutes, NightHourMinutes);
        // The planets follow their cycle from the weekday's ruler at sunrise.
        std::size_t planet = ruler;
        for (QString& text : texts) {
            text += u' ' + QString::fromLatin1(PlanetNames[planet]);
            planet = (planet + 1) % PlanetNames.size();
        }
        return texts;
    });
}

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
        view_.SetCell(AlmanacGrid::Proprieta, column, 2,
                      QString::fromLatin1(MetalsAndColours[2 * c - 2]));
        view_.SetCell(AlmanacGrid::Proprieta, column, 3,
                      QString::fromLatin1(MetalsAndColours[2 * c - 1]));
    }
}

}  // namespace veltrano

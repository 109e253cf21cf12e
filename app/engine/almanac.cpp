// The day almanac: its steps in the order the failure rule depends on.
#include "app/engine/almanac.h"

#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"
#include "astro/apsides.h"
#include "astro/lunar_age.h"
#include "astro/moon_phases.h"
#include "astro/rise_set.h"
#include "astro/seasons.h"

namespace veltrano {

namespace {

using astro::TDateTime;

bool SameCalendarDate(TDateTime a, TDateTime b)
{
    const DateTimeFields x = DecodeDateTime(a);
    const DateTimeFields y = DecodeDateTime(b);
    return x.Year == y.Year && x.Month == y.Month && x.Day == y.Day;
}

struct SeasonLabels {
    astro::Season season;
    AlmanacLabel value;
    AlmanacLabel shadow;
};

constexpr SeasonLabels SeasonOrder[] = {
    {astro::Spring, AlmanacLabel::primavera, AlmanacLabel::primavera1},
    {astro::Summer, AlmanacLabel::estate, AlmanacLabel::estate1},
    {astro::Autumn, AlmanacLabel::autunno, AlmanacLabel::autunno1},
    {astro::Winter, AlmanacLabel::inverno, AlmanacLabel::inverno1},
};

}  // namespace

Almanac::Almanac(AlmanacView& view, const LocaleFormats& formats, const ZoneRuleSource& zone)
    : view_(view), formats_(formats), zone_(zone)
{
}

TDateTime Almanac::LocalEvent(TDateTime universal) const
{
    return UtcToLocal(universal, zone_);
}

void Almanac::ShowInstant(AlmanacLabel label, TDateTime universal, const QString& text)
{
    view_.SetInstant(label, universal);
    view_.SetLabel(label, text);
}

void Almanac::ShowLocalTime(AlmanacLabel label, TDateTime universal)
{
    ShowInstant(label, universal, FormatLongTime(LocalEvent(universal), formats_));
}

void Almanac::UpdateAlmanac(bool full, TDateTime D)
{
    const astro::Extended lat = site.SiteLatitude;
    const astro::Extended lon = site.SiteLongitude;

    if (full) ShowLunarData(D);  // steps 1-5

    // Each event is computed once and read by every step that needs it.
    const TDateTime sunrise = astro::SolarRiseTime(D, lat, lon);
    if (full) ShowLocalTime(AlmanacLabel::albas, sunrise);  // 6
    FirstHourStart = ClockReading(LocalEvent(sunrise));       // 7
    const TDateTime sunset = astro::SolarSetTime(D, lat, lon);
    if (full) ShowLocalTime(AlmanacLabel::tramontos, sunset);                              // 8
    if (full) ShowLocalTime(AlmanacLabel::culmines, astro::SolarTransitTime(D, lat, lon));  // 9

    // 10, 11: lengths from clock readings with the seconds dropped.
    const HourMinute nextRise = ClockReading(LocalEvent(astro::SolarRiseTime(D + 1, lat, lon)));
    const DayNightMinutes lengths =
        DayNightLengths(FirstHourStart, ClockReading(LocalEvent(sunset)), nextRise);

    if (full) {  // 12
        view_.SetLabel(AlmanacLabel::DurataGiorno, LengthText(lengths.Day));
        view_.SetLabel(AlmanacLabel::duratanotte, LengthText(lengths.Night));
    }
    // 13
    DayHourMinutes = static_cast<double>(static_cast<astro::Extended>(lengths.Day) / 12);
    NightHourMinutes = static_cast<double>(static_cast<astro::Extended>(lengths.Night) / 12);
    if (full) {  // 14
        view_.SetLabel(AlmanacLabel::LabelOraMagica,
                       FormatFixedOneDecimal(DayHourMinutes, formats_) + QStringLiteral(" m"));
        view_.SetLabel(AlmanacLabel::labeloramagicanotte,
                       FormatFixedOneDecimal(NightHourMinutes, formats_) + QStringLiteral(" m"));
    }
    if (!full) return;
    ShowSeasons(D);      // 15
    ShowApsides(D);      // 16
    ShowLunarEvents(D);  // 17
}

void Almanac::ShowLunarData(TDateTime D)
{
    view_.SetMoonDate(D);  // 1

    const astro::Extended lit = astro::LunarLitFraction(D);  // 2
    view_.SetLabel(AlmanacLabel::LabelPercentualeLuna,
                   FormatFixedOneDecimal(lit * 100, formats_) + u'%');

    view_.SetLabel(AlmanacLabel::EtaLunare,  // 3
                   FormatFixedOneDecimal(astro::LunarAgeDays(D), formats_) +
                       QStringLiteral(" giorni"));

    // 4: the phase instants as computed, without local time.
    const auto showPhase = [&](AlmanacLabel label, astro::TMoonPhase phase) {
        const TDateTime instant = astro::LunarPhaseAfter(phase, D);
        ShowInstant(label, instant, FormatDateTime(ShortDateTimePattern, instant, formats_));
        return instant;
    };
    const TDateTime newMoon = showPhase(AlmanacLabel::lunanuova, astro::NewMoon);
    showPhase(AlmanacLabel::primoquarto, astro::FirstQuarter);
    const TDateTime fullMoon = showPhase(AlmanacLabel::lunapiena, astro::FullMoon);
    showPhase(AlmanacLabel::ultimoquarto, astro::LastQuarter);

    // 5: each later test that holds overwrites the earlier word; when none
    // holds the label keeps the text it had.
    QString word;
    if (lit > astro::LunarLitFraction(D - 1)) word = QStringLiteral("Crescente");
    if (lit > astro::LunarLitFraction(D + 1)) word = QStringLiteral("Calante");
    if (SameCalendarDate(newMoon, D)) word = QStringLiteral("Luna nuova");
    if (SameCalendarDate(fullMoon, D)) word = QStringLiteral("Luna piena");
    if (!word.isEmpty()) view_.SetLabel(AlmanacLabel::fase, word);
}

void Almanac::ShowSeasons(TDateTime D)
{
    const int year = DecodeDateTime(D).Year;
    for (const SeasonLabels& s : SeasonOrder) {
        TDateTime t = astro::SeasonStartTime(year, s.season);
        if (t < D) t = astro::SeasonStartTime(year + 1, s.season);
        const QString text = FormatDateTime(LongDateTimePattern, t, formats_);
        ShowInstant(s.value, t, text);
        ShowInstant(s.shadow, t, text);
    }
}

void Almanac::ShowApsides(TDateTime D)
{
    const TDateTime perihelion = astro::EarthPerihelionAfter(D);
    ShowInstant(AlmanacLabel::perielio, perihelion,
                FormatDateTime(ShortDateTimePattern, perihelion, formats_));
    const TDateTime apogee = astro::LunarApogeeAfter(D);
    ShowInstant(AlmanacLabel::apogeo, apogee,
                FormatDateTime(ShortDateTimePattern, apogee, formats_));
}

void Almanac::ShowLunarEvents(TDateTime D)
{
    const astro::Extended lat = site.SiteLatitude;
    const astro::Extended lon = site.SiteLongitude;
    ShowLocalTime(AlmanacLabel::Albal, astro::LunarRiseTime(D, lat, lon));
    ShowLocalTime(AlmanacLabel::Culminel, astro::LunarTransitTime(D, lat, lon));
    ShowLocalTime(AlmanacLabel::tramontol, astro::LunarSetTime(D, lat, lon));
}

}  // namespace veltrano

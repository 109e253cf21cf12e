// The day almanac: its steps in the order the failure rule depends on.
#include "app/engine/almanac.h"

#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"
#include "astro/apsides.h"
#include "astro/errors.h"
#include "astro/moon_phases.h"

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
    return UtcToLocal(universal, *callZone_);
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

Almanac::DayEvent Almanac::Event(bool sun, astro::RiseSetEvent event, TDateTime D)
{
    try {
        return {memory_.RiseSetTransit(sun, event, D, site), std::nullopt};
    } catch (const astro::E_NoRiseSet&) {
        if (!keepGoingPastMissingEvents) throw;
        // Raised only for a cosine beyond -1 (always above) or 1 (always below).
        const bool above = memory_.HourAngleCosine(sun, event, D, site) < -1;
        return {0, above ? MissingReason::AlwaysAbove : MissingReason::AlwaysBelow};
    }
}

void Almanac::ShowEvent(AlmanacLabel label, const DayEvent& event)
{
    if (event.missing)
        view_.SetMissing(label, *event.missing);
    else
        ShowLocalTime(label, event.instant);
}

void Almanac::UpdateAlmanac(bool full, TDateTime D)
{
    const ZoneForCall zone(*this);
    sharedValuesKnown = false;
    if (full) ShowLunarData(D);  // steps 1-5
    ShowSunTimes(full, D);       // 6-14
    if (!full) return;
    ShowSeasons(D);      // 15
    ShowApsides(D);      // 16
    ShowLunarEvents(D);  // 17
}

void Almanac::ShowSunTimes(bool full, TDateTime D)
{
    const auto clock = [&](const DayEvent& event) {
        return event.missing ? HourMinute{} : ClockReading(LocalEvent(event.instant));
    };
    // Each event is computed once and read by every step that needs it.
    const DayEvent rise = Event(true, astro::Rising, D);
    if (full) ShowEvent(AlmanacLabel::albas, rise);                   // 6
    const HourMinute riseClock = clock(rise);
    if (!keepGoingPastMissingEvents) FirstHourStart = riseClock;  // 7
    const DayEvent set = Event(true, astro::Setting, D);
    if (full) ShowEvent(AlmanacLabel::tramontos, set);                              // 8
    if (full) ShowEvent(AlmanacLabel::culmines, Event(true, astro::Transit, D));  // 9

    // 10, 11: lengths from clock readings with the seconds dropped; a length
    // is missing for the first of its two events that is.
    const DayEvent nextRise = Event(true, astro::Rising, D + 1);
    const DayNightMinutes lengths = DayNightLengths(riseClock, clock(set), clock(nextRise));
    const std::optional<MissingReason> dayMissing = rise.missing ? rise.missing : set.missing;
    const std::optional<MissingReason> nightMissing = set.missing ? set.missing : nextRise.missing;
    const auto show = [&](AlmanacLabel label, const std::optional<MissingReason>& missing,
                          const auto& text) {
        if (missing)
            view_.SetMissing(label, *missing);
        else
            view_.SetLabel(label, text());
    };

    if (full) {  // 12
        show(AlmanacLabel::DurataGiorno, dayMissing, [&] { return LengthText(lengths.Day); });
        show(AlmanacLabel::duratanotte, nightMissing, [&] { return LengthText(lengths.Night); });
    }
    // 13
    const double dayHour = static_cast<double>(static_cast<astro::Extended>(lengths.Day) / 12);
    const double nightHour = static_cast<double>(static_cast<astro::Extended>(lengths.Night) / 12);
    if (!dayMissing && !nightMissing) {
        FirstHourStart = riseClock;  // again, for an almanac that went on past missing events
        DayHourMinutes = dayHour;
        NightHourMinutes = nightHour;
        sharedValuesKnown = true;
    }
    if (full) {  // 14
        show(AlmanacLabel::LabelOraMagica, dayMissing, [&] {
            return FormatFixedOneDecimal(dayHour, formats_) + QStringLiteral(" m");
        });
        show(AlmanacLabel::labeloramagicanotte, nightMissing, [&] {
            return FormatFixedOneDecimal(nightHour, formats_) + QStringLiteral(" m");
        });
    }
}

void Almanac::ShowLunarData(TDateTime D)
{
    view_.SetMoonDate(D);  // 1

    const astro::Extended lit = memory_.LunarLitFraction(D);  // 2
    view_.SetLabel(AlmanacLabel::LabelPercentualeLuna,
                   FormatFixedOneDecimal(lit * 100, formats_) + u'%');

    view_.SetLabel(AlmanacLabel::EtaLunare,  // 3
                   FormatFixedOneDecimal(memory_.LunarAgeDays(D), formats_) +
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
    // holds the day has no word, and the label shows none rather than the
    // word of a day shown before.
    QString word;
    if (lit > memory_.LunarLitFraction(D - 1)) word = QStringLiteral("Crescente");
    if (lit > memory_.LunarLitFraction(D + 1)) word = QStringLiteral("Calante");
    if (SameCalendarDate(newMoon, D)) word = QStringLiteral("Luna nuova");
    if (SameCalendarDate(fullMoon, D)) word = QStringLiteral("Luna piena");
    view_.SetLabel(AlmanacLabel::fase, word);
}

void Almanac::ShowSeasons(TDateTime D)
{
    const int year = DecodeDateTime(D).Year;
    for (const SeasonLabels& s : SeasonOrder) {
        TDateTime t = memory_.SeasonStartTime(year, s.season);
        if (t < D) t = memory_.SeasonStartTime(year + 1, s.season);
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
    ShowEvent(AlmanacLabel::Albal, Event(false, astro::Rising, D));
    ShowEvent(AlmanacLabel::Culminel, Event(false, astro::Transit, D));
    ShowEvent(AlmanacLabel::tramontol, Event(false, astro::Setting, D));
}

}  // namespace veltrano

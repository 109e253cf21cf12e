// The day almanac: its steps in the order the failure rule depends on.
#include "app/engine/almanac.h"

#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"
#include "app/engine/twilights.h"
#include "astro/apsides.h"
#include "astro/delta_t.h"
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

TDateTime Almanac::OnTheClock(TDateTime universal) const
{
    return UtcToLocal(universal, *callZone_);
}

TDateTime Almanac::DayStart(TDateTime D) const
{
    return UniversalFromLocal(D, *callZone_);
}

void Almanac::ShowInstant(AlmanacLabel label, TDateTime universal, const QString& text)
{
    view_.SetInstant(label, universal);
    view_.SetLabel(label, text);
}

TDateTime Almanac::OnTheClockFromDynamical(TDateTime dynamical) const
{
    return OnTheClock(astro::UniversalFromDynamical(dynamical));
}

void Almanac::ShowDynamicalInstant(AlmanacLabel label, TDateTime dynamical, QStringView pattern)
{
    // Shown on the zone's clock like every other time of the page.
    ShowInstant(label, dynamical, FormatDateTime(pattern, OnTheClockFromDynamical(dynamical), formats_));
}

void Almanac::ShowLocalTime(AlmanacLabel label, TDateTime universal)
{
    ShowInstant(label, universal, FormatLongTime(OnTheClock(universal), formats_));
}

astro::SpanEvents Almanac::EventsOfDay(bool sun, astro::RiseSetEvent altitude, TDateTime D)
{
    return memory_.Events(sun, altitude, DayStart(D), DayStart(D + 1), site);
}

void Almanac::ShowEvent(AlmanacLabel label, const DayEvent& event)
{
    if (event.missing)
        view_.SetMissing(label, *event.missing);
    else
        ShowLocalTime(label, event.instant);
}

void Almanac::ShowOtherCrossings(AlmanacLabel label, const std::vector<TDateTime>& all,
                                 const DayEvent& shown)
{
    std::vector<ClockedEvent> others;
    for (const TDateTime t : all)
        if (shown.missing || t != shown.instant) others.push_back({{t, std::nullopt}, OnTheClock(t)});
    if (!others.empty()) view_.SetOtherCrossings(label, others);
}

void Almanac::UpdateAlmanac(bool full, TDateTime D)
{
    const ZoneForCall zone(*this);
    sharedValuesKnown = false;
    // A day the clocks jumped over has no almanac; without its hours it
    // leaves an empty column in its week.
    if (full && !LocalDateExists(D, *callZone_))
        throw ENoLocalDate(
            NoLocalDateText(D, QString::fromUtf8(callZone_->ReadRule()->Name()), formats_).toStdString());
    if (full) ShowLunarData(D);  // steps 1-5
    ShowSunTimes(full, D);       // 6-14
    if (!full) return;
    ShowTwilights(D);
    ShowSeasons(D);      // 15
    ShowApsides(D);      // 16
    ShowLunarEvents(D);  // 17
}

void Almanac::ShowSunTimes(bool full, TDateTime D)
{
    const astro::SpanEvents today = EventsOfDay(true, astro::Rising, D);
    // A date the clocks jumped over has no sunrise of its own.
    const DayEvent rise = LocalDateExists(D, *callZone_) ? FirstEvent(PassEvent::Rising, today)
                                                         : DayEvent{0, MissingReason::NoneThisDay};

    // The day runs from the sunrise to the first sunset after it (after
    // midnight in a northern summer, where the day's own sunset came before
    // its sunrise), the night from there to the first sunrise after it: the
    // next day's. Their lengths are real time between the clock's minutes.
    // Where the clocks jumped over the next date, the night runs into the one after.
    const TDateTime next = LocalDateExists(D + 1, *callZone_) ? D + 1 : D + 2;
    const astro::SpanEvents tomorrow = EventsOfDay(true, astro::Rising, next);
    const DayEvent set =
        rise.missing ? rise : FirstEventAfter(PassEvent::Setting, rise.instant, today, tomorrow);
    const DayEvent nextRise =
        set.missing ? set : FirstEventAfter(PassEvent::Rising, set.instant, today, tomorrow);
    if (full) {
        ShowEvent(AlmanacLabel::albas, rise);
        // The sunset shown closes the daylight that the day's sunrise
        // opened, where that happens the same day.
        const bool closesTheDay = !set.missing && set.instant < DayStart(D + 1);
        const DayEvent shownSet = closesTheDay ? set : FirstEvent(PassEvent::Setting, today);
        ShowEvent(AlmanacLabel::tramontos, shownSet);
        ShowOtherCrossings(AlmanacLabel::albas, today.Risings, rise);
        ShowOtherCrossings(AlmanacLabel::tramontos, today.Settings, shownSet);
        ShowEvent(AlmanacLabel::culmines, FirstEvent(PassEvent::Transit, today));
    }

    const auto minute = [&](const DayEvent& event) {
        return UniversalClockMinute(event.instant, *callZone_);
    };
    const auto length = [&](const DayEvent& from, const DayEvent& to) -> std::optional<std::int32_t> {
        if (to.missing) return std::nullopt;
        return static_cast<std::int32_t>(minute(to) - minute(from));
    };
    const std::optional<std::int32_t> day = length(rise, set);
    const std::optional<std::int32_t> night = length(set, nextRise);
    const auto hourLength = [](std::int32_t minutes) {
        return static_cast<double>(static_cast<astro::Extended>(minutes) / 12);
    };

    hoursMissing = set.missing;
    nightHoursMissing = nextRise.missing;
    if (!hoursMissing) {
        FirstHourStart = ClockReading(OnTheClock(rise.instant));
        FirstHourInstant = static_cast<TDateTime>(minute(rise)) / 1440;
        DayHourMinutes = hourLength(*day);
        if (night) NightHourMinutes = hourLength(*night);
        sharedValuesKnown = true;
    }
    if (!full) return;

    const auto show = [&](AlmanacLabel label, const DayEvent& missingWith,
                          const std::optional<std::int32_t>& minutes, const auto& text) {
        if (minutes)
            view_.SetLabel(label, text(*minutes));
        else
            view_.SetMissing(label, *missingWith.missing);
    };
    const auto hourText = [&](std::int32_t minutes) {
        return FormatFixedOneDecimal(hourLength(minutes), formats_) + QStringLiteral(" m");
    };
    show(AlmanacLabel::DurataGiorno, set, day, LengthText);
    show(AlmanacLabel::duratanotte, nextRise, night, LengthText);
    show(AlmanacLabel::LabelOraMagica, set, day, hourText);
    show(AlmanacLabel::labeloramagicanotte, nextRise, night, hourText);
}

void Almanac::ShowTwilights(TDateTime D)
{
    const auto clocked = [&](const DayEvent& event) {
        return ClockedEvent{event, event.missing ? 0 : OnTheClock(event.instant)};
    };
    // The Sun's risings to a depth are its dawns, its settings there its dusks.
    const auto twilight = [&](astro::RiseSetEvent dawn, int depth) {
        const astro::SpanEvents day = EventsOfDay(true, dawn, D);
        return Twilight{clocked(FirstEvent(PassEvent::Rising, day)),
                        clocked(FirstEvent(PassEvent::Setting, day)), depth};
    };
    view_.SetTwilights(Twilights{twilight(astro::CivilDawn, 6), twilight(astro::NauticalDawn, 12),
                                 twilight(astro::AstronomicalDawn, 18)});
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

    // 4: the next phase instants, shown on the zone's clock.
    const auto showPhase = [&](AlmanacLabel label, astro::TMoonPhase phase) {
        const TDateTime instant = astro::LunarPhaseAfter(phase, D);
        ShowDynamicalInstant(label, instant, ShortDateTimePattern);
        return instant;
    };
    const TDateTime newMoon = showPhase(AlmanacLabel::lunanuova, astro::NewMoon);
    showPhase(AlmanacLabel::primoquarto, astro::FirstQuarter);
    const TDateTime fullMoon = showPhase(AlmanacLabel::lunapiena, astro::FullMoon);
    showPhase(AlmanacLabel::ultimoquarto, astro::LastQuarter);

    // 5: each later test that holds overwrites the earlier word. Where the
    // lit fraction is least on the day itself (the day after a late new
    // moon) neither of the first two holds: the Moon's motion from the Sun
    // tells whether it waxes.
    QString word = memory_.Waxing(D) ? QStringLiteral("Crescente") : QStringLiteral("Calante");
    if (lit > memory_.LunarLitFraction(D - 1)) word = QStringLiteral("Crescente");
    if (lit > memory_.LunarLitFraction(D + 1)) word = QStringLiteral("Calante");
    if (SameCalendarDate(OnTheClockFromDynamical(newMoon), D)) word = QStringLiteral("Luna nuova");
    if (SameCalendarDate(OnTheClockFromDynamical(fullMoon), D)) word = QStringLiteral("Luna piena");
    view_.SetLabel(AlmanacLabel::fase, word);
}

void Almanac::ShowSeasons(TDateTime D)
{
    const int year = DecodeDateTime(D).Year;
    for (const SeasonLabels& s : SeasonOrder) {
        TDateTime t = memory_.SeasonStartTime(year, s.season);
        if (t < D) t = memory_.SeasonStartTime(year + 1, s.season);
        ShowDynamicalInstant(s.value, t, LongDateTimePattern);
        ShowDynamicalInstant(s.shadow, t, LongDateTimePattern);
    }
}

void Almanac::ShowApsides(TDateTime D)
{
    const TDateTime perihelion = astro::EarthPerihelionAfter(D);
    ShowDynamicalInstant(AlmanacLabel::perielio, perihelion, ShortDateTimePattern);
    const TDateTime apogee = astro::LunarApogeeAfter(D);
    ShowDynamicalInstant(AlmanacLabel::apogeo, apogee, ShortDateTimePattern);
}

void Almanac::ShowLunarEvents(TDateTime D)
{
    const astro::SpanEvents day = EventsOfDay(false, astro::Rising, D);
    ShowEvent(AlmanacLabel::Albal, FirstEvent(PassEvent::Rising, day));
    ShowEvent(AlmanacLabel::Culminel, FirstEvent(PassEvent::Transit, day));
    ShowEvent(AlmanacLabel::tramontol, FirstEvent(PassEvent::Setting, day));
}

}  // namespace veltrano

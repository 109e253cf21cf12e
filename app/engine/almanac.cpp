// The day almanac: its steps in the order the failure rule depends on.
#include "app/engine/almanac.h"

#include "app/engine/date_time_fields.h"
#include "app/engine/local_time.h"
#include "app/engine/twilights.h"
#include "astro/apsides.h"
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

void Almanac::ShowLocalTime(AlmanacLabel label, TDateTime universal)
{
    ShowInstant(label, universal, FormatLongTime(OnTheClock(universal), formats_));
}

DayEvent Almanac::EventBetween(bool sun, astro::RiseSetEvent altitude, PassEvent which, TDateTime from,
                               TDateTime to)
{
    return FirstEventBetween(which, from, to, [&](TDateTime universalDay) {
        return memory_.Pass(sun, altitude, universalDay, site);
    });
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
    const TDateTime start = DayStart(D);
    const TDateTime end = DayStart(D + 1);
    const auto sunEvent = [&](PassEvent which, TDateTime from, TDateTime to) {
        return EventBetween(true, astro::Rising, which, from, to);
    };
    const DayEvent rise = sunEvent(PassEvent::Rising, start, end);
    if (full) {
        ShowEvent(AlmanacLabel::albas, rise);
        ShowEvent(AlmanacLabel::tramontos, sunEvent(PassEvent::Setting, start, end));
        ShowEvent(AlmanacLabel::culmines, sunEvent(PassEvent::Transit, start, end));
    }

    // The day runs from the sunrise to the first sunset after it (after
    // midnight in a northern summer, where the day's own sunset came before
    // its sunrise), the night from there to the first sunrise after it: the
    // next day's. Their lengths are real time between the clock's minutes.
    const TDateTime horizon = DayStart(D + 2);
    const DayEvent set = rise.missing ? rise : sunEvent(PassEvent::Setting, rise.instant, horizon);
    const DayEvent nextRise = set.missing ? set : sunEvent(PassEvent::Rising, set.instant, horizon);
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

    hoursMissing = nextRise.missing;
    if (!hoursMissing) {
        FirstHourStart = ClockReading(OnTheClock(rise.instant));
        FirstHourInstant = static_cast<TDateTime>(minute(rise)) / 1440;
        DayHourMinutes = hourLength(*day);
        NightHourMinutes = hourLength(*night);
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
    const TDateTime start = DayStart(D);
    const TDateTime end = DayStart(D + 1);
    const auto clocked = [&](const DayEvent& event) {
        return ClockedEvent{event, event.missing ? 0 : OnTheClock(event.instant)};
    };
    // A dawn kind's pass gives the dawn as its rising and the dusk as its setting.
    const auto twilight = [&](astro::RiseSetEvent dawn) {
        return Twilight{clocked(EventBetween(true, dawn, PassEvent::Rising, start, end)),
                        clocked(EventBetween(true, dawn, PassEvent::Setting, start, end))};
    };
    view_.SetTwilights(Twilights{twilight(astro::CivilDawn), twilight(astro::NauticalDawn),
                                 twilight(astro::AstronomicalDawn)});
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
    const TDateTime start = DayStart(D);
    const TDateTime end = DayStart(D + 1);
    const auto moonEvent = [&](PassEvent which) {
        return EventBetween(false, astro::Rising, which, start, end);
    };
    ShowEvent(AlmanacLabel::Albal, moonEvent(PassEvent::Rising));
    ShowEvent(AlmanacLabel::Culminel, moonEvent(PassEvent::Transit));
    ShowEvent(AlmanacLabel::tramontol, moonEvent(PassEvent::Setting));
}

}  // namespace veltrano

// The day almanac: its steps in the order the failure rule depends on.
#include "app/engine/almanac/almanac.h"

#include "app/engine/almanac/twilights.h"
#include "app/engine/time/date_time_fields.h"
#include "app/engine/time/local_time.h"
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

constexpr astro::Season SeasonOrder[] = {astro::Spring, astro::Summer, astro::Autumn, astro::Winter};
constexpr astro::TMoonPhase PhaseOrder[] = {astro::NewMoon, astro::FirstQuarter, astro::FullMoon,
                                            astro::LastQuarter};

}  // namespace

Almanac::Almanac(const ZoneRuleSource& zone) : zone_(zone) {}

TDateTime Almanac::OnTheClock(TDateTime universal) const
{
    return UtcToLocal(universal, *callZone_);
}

TDateTime Almanac::DayStart(TDateTime D) const
{
    return UniversalFromLocal(D, *callZone_);
}

ClockedEvent Almanac::Clocked(const DayEvent& event) const
{
    return ClockedEvent{event, event.missing ? 0 : OnTheClock(event.instant)};
}

DynamicalInstant Almanac::FromDynamical(TDateTime dynamical) const
{
    const TDateTime universal = astro::UniversalFromDynamical(dynamical);
    return DynamicalInstant{dynamical, universal, OnTheClock(universal)};
}

astro::SpanEvents Almanac::EventsOfDay(bool sun, astro::RiseSetEvent altitude, TDateTime D)
{
    return memory_.Events(sun, altitude, DayStart(D), DayStart(D + 1), site);
}

std::vector<ClockedEvent> Almanac::OtherCrossings(const std::vector<TDateTime>& all,
                                                  const DayEvent& shown) const
{
    std::vector<ClockedEvent> others;
    for (const TDateTime t : all)
        if (shown.missing || t != shown.instant) others.push_back({{t, std::nullopt}, OnTheClock(t)});
    return others;
}

DayRecord Almanac::ComputeDay(TDateTime D)
{
    const ZoneForCall zone(*this);
    DayRecord record;
    record.date = D;
    // A day the clocks jumped over has no almanac.
    if (!LocalDateExists(D, *callZone_)) {
        record.stop = DayStop{DayStep::LunarData, StopReason::NoLocalDate, callZone_->ReadRule()->Name().toStdString(), {}};
        return record;
    }
    DayStep step = DayStep::LunarData;
    try {
        LunarData(D, record);
        step = DayStep::Sun;
        record.sun = SunOfDay(D).sun;
        step = DayStep::Twilights;
        record.twilights = TwilightsOf(D);
        step = DayStep::Seasons;
        Seasons(D, record);
        step = DayStep::Apsides;
        Apsides(D, record);
        step = DayStep::MoonEvents;
        record.moon = LunarEvents(D);
    } catch (const std::exception& e) {
        record.stop = DayStop{step, StopReason::Failed, {}, e.what()};
    }
    return record;
}

Almanac::SunAndHours Almanac::SunOfDay(TDateTime D)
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

    SunAndHours result;
    SunDay& sun = result.sun;
    sun.rise = Clocked(rise);
    // The sunset shown closes the daylight that the day's sunrise opened,
    // where that happens the same day.
    const bool closesTheDay = !set.missing && set.instant < DayStart(D + 1);
    sun.set = Clocked(closesTheDay ? set : FirstEvent(PassEvent::Setting, today));
    sun.transit = Clocked(FirstEvent(PassEvent::Transit, today));
    sun.otherRises = OtherCrossings(today.Risings, sun.rise);
    sun.otherSets = OtherCrossings(today.Settings, sun.set);

    const auto minute = [&](const DayEvent& event) { return UniversalClockMinute(event.instant, *callZone_); };
    const auto length = [&](const DayEvent& from, const DayEvent& to) {
        if (to.missing) return DayLength{std::nullopt, to.missing};
        return DayLength{static_cast<std::int32_t>(minute(to) - minute(from)), std::nullopt};
    };
    sun.day = length(rise, set);
    sun.night = length(set, nextRise);

    result.hoursMissing = set.missing;
    if (!set.missing) {
        result.basis.FirstHourStart = ClockReading(sun.rise.local);
        result.basis.FirstHourInstant = UniversalOfClockMinute(rise.instant, *callZone_);
        result.basis.DayHourMinutes = sun.day.HourMinutes();
        if (sun.night.minutes) result.basis.NightHourMinutes = sun.night.HourMinutes();
    }
    return result;
}

Twilights Almanac::TwilightsOf(TDateTime D)
{
    // The Sun's risings to a depth are its dawns, its settings there its dusks.
    const auto twilight = [&](astro::RiseSetEvent dawn, int depth) {
        const astro::SpanEvents day = EventsOfDay(true, dawn, D);
        return Twilight{Clocked(FirstEvent(PassEvent::Rising, day)), Clocked(FirstEvent(PassEvent::Setting, day)),
                        depth};
    };
    return Twilights{twilight(astro::CivilDawn, 6), twilight(astro::NauticalDawn, 12),
                     twilight(astro::AstronomicalDawn, 18)};
}

void Almanac::LunarData(TDateTime D, DayRecord& record)
{
    record.moonPicture = D;
    const astro::Extended lit = memory_.LunarLitFraction(D);
    record.litFraction = lit;
    record.ageDays = memory_.LunarAgeDays(D);
    record.phaseAngle = memory_.LunarPhaseAngle(D);

    // The next phase instants.
    for (std::size_t i = 0; i < std::size(PhaseOrder); ++i)
        record.nextPhases[i] = FromDynamical(astro::LunarPhaseAfter(PhaseOrder[i], D));

    // Each later test that holds overrides the earlier word. Where the lit
    // fraction is least on the day itself (the day after a late new moon)
    // neither of the first two holds: the Moon's motion from the Sun tells
    // whether it waxes.
    PhaseWord word = memory_.Waxing(D) ? PhaseWord::Waxing : PhaseWord::Waning;
    if (lit > memory_.LunarLitFraction(D - 1)) word = PhaseWord::Waxing;
    if (lit > memory_.LunarLitFraction(D + 1)) word = PhaseWord::Waning;
    if (SameCalendarDate(record.NextPhase(Phase::New)->clock, D)) word = PhaseWord::NewMoon;
    if (SameCalendarDate(record.NextPhase(Phase::Full)->clock, D)) word = PhaseWord::FullMoon;
    record.phaseWord = word;
}

void Almanac::Seasons(TDateTime D, DayRecord& record)
{
    const int year = DecodeDateTime(D).Year;
    for (std::size_t i = 0; i < std::size(SeasonOrder); ++i) {
        TDateTime t = memory_.SeasonStartTime(year, SeasonOrder[i]);
        if (t < D) t = memory_.SeasonStartTime(year + 1, SeasonOrder[i]);
        record.seasons[i] = FromDynamical(t);
    }
}

void Almanac::Apsides(TDateTime D, DayRecord& record)
{
    record.perihelion = FromDynamical(memory_.EarthPerihelionAfter(D));
    record.apogee = FromDynamical(astro::LunarApogeeAfter(D));
}

MoonEvents Almanac::LunarEvents(TDateTime D)
{
    const astro::SpanEvents day = EventsOfDay(false, astro::Rising, D);
    return MoonEvents{Clocked(FirstEvent(PassEvent::Rising, day)), Clocked(FirstEvent(PassEvent::Transit, day)),
                      Clocked(FirstEvent(PassEvent::Setting, day))};
}

}  // namespace veltrano

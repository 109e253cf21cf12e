#include "app/engine/text/day_texts.h"

#include "app/engine/text/formatted_text.h"
#include "app/engine/text/twilight_events.h"

namespace veltrano {

namespace {

class DayTextWriter {
public:
    DayTextWriter(DayTexts& texts, const LocaleFormats& formats) : texts_(texts), formats_(formats) {}

    void Text(DayValue value, const QString& text) { At(value).text = text; }

    // A time of day on the clock ("07:36:13"), or why it does not happen.
    void Event(DayValue value, const ClockedEvent& event)
    {
        if (event.missing)
            At(value).missing = event.missing;
        else
            Text(value, Time(event.local));
    }

    void Instant(DayValue value, const std::optional<DynamicalInstant>& instant, QStringView pattern)
    {
        if (instant) Text(value, FormatDateTime(pattern, instant->clock, formats_));
    }

    // A length and one of its twelve hours, or why there are none.
    void Length(DayValue length, DayValue hour, const DayLength& of)
    {
        if (!of.minutes) {
            At(length).missing = At(hour).missing = of.missing;
            return;
        }
        Text(length, LengthText(*of.minutes));
        Text(hour, Decimal(of.HourMinutes()) + QStringLiteral(" m"));
    }

    QString Time(astro::TDateTime clock) const { return FormatLongTime(clock, formats_); }
    QString Decimal(astro::Extended value) const { return FormatFixedOneDecimal(value, formats_); }

private:
    ShownValue& At(DayValue value) { return texts_.values[static_cast<std::size_t>(value)]; }

    DayTexts& texts_;
    const LocaleFormats& formats_;
};

QString PhaseWordText(PhaseWord word)
{
    switch (word) {
    case PhaseWord::Waxing: return QStringLiteral("Crescente");
    case PhaseWord::Waning: return QStringLiteral("Calante");
    case PhaseWord::NewMoon: return QStringLiteral("Luna nuova");
    case PhaseWord::FullMoon: break;
    }
    return QStringLiteral("Luna piena");
}

}  // namespace

QString LengthText(std::int32_t minutes)
{
    const std::int32_t hours = minutes / 60;
    return QString::number(hours) + QStringLiteral("h ") + QString::number(minutes - 60 * hours) +
           QStringLiteral("m");
}

DayTexts FormatDay(const DayRecord& day, const LocaleFormats& formats)
{
    DayTexts texts;
    DayTextWriter write(texts, formats);
    using V = DayValue;

    if (day.litFraction) write.Text(V::MoonIllumination, write.Decimal(*day.litFraction * 100) + u'%');
    if (day.ageDays) write.Text(V::MoonAge, write.Decimal(*day.ageDays) + QStringLiteral(" giorni"));
    const V phases[] = {V::NewMoon, V::FirstQuarter, V::FullMoon, V::LastQuarter};
    for (std::size_t i = 0; i < std::size(phases); ++i)
        write.Instant(phases[i], day.nextPhases[i], ShortDateTimePattern);
    if (day.phaseWord) write.Text(V::MoonPhase, PhaseWordText(*day.phaseWord));

    if (day.sun) {
        const SunDay& sun = *day.sun;
        write.Event(V::SunRise, sun.rise);
        write.Event(V::SunTransit, sun.transit);
        write.Event(V::SunSet, sun.set);
        for (const ClockedEvent& other : sun.otherRises) texts.otherRises.push_back(write.Time(other.local));
        for (const ClockedEvent& other : sun.otherSets) texts.otherSets.push_back(write.Time(other.local));
        write.Length(V::DayLength, V::DayHourLength, sun.day);
        write.Length(V::NightLength, V::NightHourLength, sun.night);
    }
    if (day.twilights) {
        std::array<QString, 6>& times = texts.twilights.emplace();
        for (std::size_t i = 0; i < TwilightEvents.size(); ++i) {
            const ClockedEvent& event = EventOf(*day.twilights, TwilightEvents[i]);
            if (!event.missing) times[i] = write.Time(event.local);
        }
    }

    const V seasons[] = {V::MarchEquinox, V::JuneSolstice, V::SeptemberEquinox, V::DecemberSolstice};
    for (std::size_t i = 0; i < std::size(seasons); ++i)
        write.Instant(seasons[i], day.seasons[i], LongDateTimePattern);
    write.Instant(V::Perihelion, day.perihelion, ShortDateTimePattern);
    write.Instant(V::Apogee, day.apogee, ShortDateTimePattern);

    if (day.moon) {
        write.Event(V::MoonRise, day.moon->rise);
        write.Event(V::MoonTransit, day.moon->transit);
        write.Event(V::MoonSet, day.moon->set);
    }
    return texts;
}

}  // namespace veltrano

/*
 * Turns a computed DayRecord into the strings to show. FormatDay walks the DayValues table, lets
 * each row read its value from the record, and hands it to Shown, which picks the format by the
 * row's kind. The other sun crossings and the twilights lie outside that table and are added
 * afterwards, if the record has them.
 */
#include "app/engine/text/day_texts.h"

#include "app/engine/text/formatted_text.h"
#include "app/engine/text/twilight_events.h"

namespace veltrano {

namespace {

QString PhaseWordText(PhaseWord word)
{
    switch (word) {
    case PhaseWord::Waxing: return QStringLiteral("Crescente");
    case PhaseWord::Waning: return QStringLiteral("Calante");
    case PhaseWord::NewMoon: return QStringLiteral("Luna nuova");
    case PhaseWord::FullMoon: break;
    }
    // Full moon leaves the switch to end here, so every path returns a text.
    return QStringLiteral("Luna piena");
}

QString Decimal(astro::Extended value, const LocaleFormats& formats)
{
    return FormatFixedOneDecimal(value, formats);
}

QString Time(astro::TDateTime clock, const LocaleFormats& formats)
{
    return FormatLongTime(clock, formats);
}

// A value of the record as its kind writes it, or why it does not exist.
ShownValue Shown(ValueKind kind, const ValueData& data, const LocaleFormats& formats)
{
    // Nothing was computed: text and reason both stay empty, so Reached() is false.
    if (std::holds_alternative<std::monostate>(data)) return {};
    // The kind must agree with the type held in data, since std::get throws
    // std::bad_variant_access on a mismatch.
    switch (kind) {
    case ValueKind::Percent: return {Decimal(std::get<astro::Extended>(data) * 100, formats) + u'%', {}};
    case ValueKind::Days: return {Decimal(std::get<astro::Extended>(data), formats) + QStringLiteral(" giorni"), {}};
    case ValueKind::PhaseWord: return {PhaseWordText(std::get<PhaseWord>(data)), {}};
    case ValueKind::ClockEvent: {
        const ClockedEvent& event = std::get<ClockedEvent>(data);
        if (event.missing) return {{}, event.missing};
        return {Time(event.local, formats), {}};
    }
    case ValueKind::Instant:
    case ValueKind::SeasonInstant: {
        const QStringView pattern = kind == ValueKind::Instant ? ShortDateTimePattern : LongDateTimePattern;
        return {FormatDateTime(pattern, std::get<DynamicalInstant>(data).clock, formats), {}};
    }
    case ValueKind::Length:
    case ValueKind::HourLength: {
        const DayLength& length = std::get<DayLength>(data);
        // Checked before either format, as both need a length; the reason is passed on instead.
        if (!length.minutes) return {{}, length.missing};
        if (kind == ValueKind::Length) return {LengthText(*length.minutes), {}};
        return {Decimal(length.HourMinutes(), formats) + QStringLiteral(" m"), {}};
    }
    }
    return {};
}

}  // namespace

QString LengthText(std::int32_t minutes)
{
    // Division truncates toward zero, so the remainder keeps the sign: 634 gives 10 and 34, -90
    // gives -1 and -30.
    const std::int32_t hours = minutes / 60;
    return QString::number(hours) + QStringLiteral("h ") + QString::number(minutes - 60 * hours) +
           QStringLiteral("m");
}

DayTexts FormatDay(const DayRecord& day, const LocaleFormats& formats)
{
    DayTexts texts;
    // Stored by the row's own value, so the order of the table's rows does not matter here.
    for (const ValueDescription& row : DayValues)
        texts.values[static_cast<std::size_t>(row.value)] = Shown(row.kind, row.read(day), formats);

    if (day.sun) {
        for (const ClockedEvent& other : day.sun->otherRises) texts.otherRises.push_back(Time(other.local, formats));
        for (const ClockedEvent& other : day.sun->otherSets) texts.otherSets.push_back(Time(other.local, formats));
    }
    if (day.twilights) {
        std::array<QString, 6>& times = texts.twilights.emplace();
        for (std::size_t i = 0; i < TwilightEvents.size(); ++i) {
            const ClockedEvent& event = EventOf(*day.twilights, TwilightEvents[i]);
            // A missing event leaves its slot an empty string, so the later times keep their
            // places in TwilightEvents order.
            if (!event.missing) times[i] = Time(event.local, formats);
        }
    }
    return texts;
}

}  // namespace veltrano

// The texts of a day's values, from values given here: each as the window
// and the text report show it, in Italian.
#include <functional>

#include <gtest/gtest.h>

#include <QLocale>

#include "app/engine/text/day_texts.h"
#include "astro/calendar.h"

namespace veltrano {
namespace {

using astro::EncodeDate;
using astro::TDateTime;
using V = DayValue;

// Adds the time of day to the date's whole day count as a fraction of a day, so 12:00:00 adds 0.5.
// The divisor is a floating-point number; with an integer 86400 the fraction would be cut to zero.
TDateTime Clock(int year, int month, int day, int hour, int minute, int second)
{
    return EncodeDate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// An event that takes place. The instant lies one hour behind the clock reading, so a text made
// from the wrong one of the two would show: 06:36:13 instead of 07:36:13.
ClockedEvent At(TDateTime clock) { return ClockedEvent{{clock - 1.0 / 24, std::nullopt}, clock}; }
// An event that does not take place: both times are 0 and only the reason carries meaning.
ClockedEvent Missing(MissingReason why) { return ClockedEvent{{0, why}, 0}; }

// One row of the table below: a change to an empty record, the value to look up afterwards, and
// the text or the reason expected for it.
struct TextCase {
    const char* what;
    // Runs on a default DayRecord, so whatever it does not set keeps its default.
    std::function<void(DayRecord&)> set;
    DayValue value;
    const char* text;  // null: missing, for the reason below
    // Compared only when text is null; rows that expect a text can leave it out.
    MissingReason why = MissingReason::NoneThisDay;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase. A failure then names the row instead of dumping the bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

// The lengths are passed in, not worked out from rise and set, so a row can combine events and
// lengths freely. The transit is the same in each SunDay, also where rise and set are missing.
SunDay Sun(ClockedEvent rise, ClockedEvent set, DayLength day, DayLength night)
{
    SunDay sun;
    sun.rise = rise;
    sun.set = set;
    sun.transit = At(Clock(2024, 1, 11, 12, 17, 18));
    sun.day = day;
    sun.night = night;
    return sun;
}

// 07:36 to 16:58 is 562 minutes, shown as 9h 22m, and 877 minutes are 14h 37m. A twelfth of each
// gives the hour lengths: 562 / 12 = 46.83, shown as 46,8, and 877 / 12 = 73.08, shown as 73,1.
const SunDay Winter = Sun(At(Clock(2024, 1, 11, 7, 36, 13)), At(Clock(2024, 1, 11, 16, 58, 38)), {562, {}}, {877, {}});
// Rise, set and both lengths are missing for one reason, which the texts derived from them have to
// pass on.
const SunDay Polar = Sun(Missing(MissingReason::AlwaysAbove), Missing(MissingReason::AlwaysAbove),
                         {{}, MissingReason::AlwaysAbove}, {{}, MissingReason::AlwaysAbove});
// The sun rises and sets, 53 minutes apart, yet the night has no length: a missing night must not
// take the day's length with it.
const SunDay NoNightEnd = Sun(At(Clock(2024, 11, 26, 11, 5, 0)), At(Clock(2024, 11, 26, 11, 58, 0)), {53, {}},
                              {{}, MissingReason::AlwaysBelow});

// Puts one value in all three fields, so the expected text does not depend on which of them is
// shown.
DynamicalInstant OnClock(TDateTime clock) { return DynamicalInstant{clock, clock, clock}; }

class DayTextsTest : public ::testing::TestWithParam<TextCase> {};

// Each row formats a fresh record and reads back a single value. Exactly one of text and reason is
// expected, so both branches also check that the other is absent.
TEST_P(DayTextsTest, ShowsTheValueAsTheWindowDoes)
{
    const TextCase& c = GetParam();
    DayRecord day;
    c.set(day);
    // The locale is fixed because the expected texts hold decimal commas and Italian month names,
    // which must not depend on the machine's settings.
    const DayTexts texts = FormatDay(day, LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    if (c.text) {
        EXPECT_EQ(texts[c.value].text, QString::fromUtf8(c.text));
        EXPECT_FALSE(texts[c.value].missing);
    } else {
        EXPECT_FALSE(texts[c.value].text);
        EXPECT_EQ(texts[c.value].missing, c.why);
    }
}

// GoogleTest builds the test names from the what field, so it must be unique and made of letters,
// digits or underscores. Fractions become percentages before they are rounded: 0.00512 is 0.512%,
// shown as 0,5%, and 0.99996 is 99.996%, shown as 100,0%.
INSTANTIATE_TEST_SUITE_P(
    Values, DayTextsTest,
    ::testing::Values(
        TextCase{"Illumination", [](DayRecord& d) { d.litFraction = 0.00512L; }, V::MoonIllumination, "0,5%"},
        TextCase{"IlluminationFull", [](DayRecord& d) { d.litFraction = 0.99996L; }, V::MoonIllumination, "100,0%"},
        TextCase{"Age", [](DayRecord& d) { d.ageDays = 29.04L; }, V::MoonAge, "29,0 giorni"},
        TextCase{"AgeRoundsHalfAway", [](DayRecord& d) { d.ageDays = 3.25L; }, V::MoonAge, "3,3 giorni"},
        TextCase{"Waxing", [](DayRecord& d) { d.phaseWord = PhaseWord::Waxing; }, V::MoonPhase, "Crescente"},
        TextCase{"Waning", [](DayRecord& d) { d.phaseWord = PhaseWord::Waning; }, V::MoonPhase, "Calante"},
        TextCase{"NewMoonWord", [](DayRecord& d) { d.phaseWord = PhaseWord::NewMoon; }, V::MoonPhase, "Luna nuova"},
        TextCase{"FullMoonWord", [](DayRecord& d) { d.phaseWord = PhaseWord::FullMoon; }, V::MoonPhase, "Luna piena"},
        TextCase{"NewMoon", [](DayRecord& d) { d.nextPhases[0] = OnClock(Clock(2024, 1, 11, 12, 57, 40)); },
                 V::NewMoon, "11/01/24  12:57"},
        TextCase{"LastQuarter", [](DayRecord& d) { d.nextPhases[3] = OnClock(Clock(2024, 2, 2, 23, 18, 0)); },
                 V::LastQuarter, "02/02/24  23:18"},
        TextCase{"Equinox", [](DayRecord& d) { d.seasons[0] = OnClock(Clock(2024, 3, 20, 4, 6, 0)); },
                 V::MarchEquinox, "20 marzo 2024  04:06"},
        TextCase{"Solstice", [](DayRecord& d) { d.seasons[3] = OnClock(Clock(2025, 12, 21, 16, 3, 0)); },
                 V::DecemberSolstice, "21 dicembre 2025  16:03"},
        TextCase{"Perihelion", [](DayRecord& d) { d.perihelion = OnClock(Clock(2025, 1, 4, 14, 27, 0)); },
                 V::Perihelion, "04/01/25  14:27"},
        TextCase{"Sunrise", [](DayRecord& d) { d.sun = Winter; }, V::SunRise, "07:36:13"},
        TextCase{"Culmination", [](DayRecord& d) { d.sun = Winter; }, V::SunTransit, "12:17:18"},
        TextCase{"DayLength", [](DayRecord& d) { d.sun = Winter; }, V::DayLength, "9h 22m"},
        TextCase{"NightLength", [](DayRecord& d) { d.sun = Winter; }, V::NightLength, "14h 37m"},
        TextCase{"DayHour", [](DayRecord& d) { d.sun = Winter; }, V::DayHourLength, "46,8 m"},
        TextCase{"NightHour", [](DayRecord& d) { d.sun = Winter; }, V::NightHourLength, "73,1 m"},
        TextCase{"PolarSunrise", [](DayRecord& d) { d.sun = Polar; }, V::SunRise, nullptr,
                 MissingReason::AlwaysAbove},
        TextCase{"PolarDayHour", [](DayRecord& d) { d.sun = Polar; }, V::DayHourLength, nullptr,
                 MissingReason::AlwaysAbove},
        TextCase{"EndlessNight", [](DayRecord& d) { d.sun = NoNightEnd; }, V::NightHourLength, nullptr,
                 MissingReason::AlwaysBelow},
        TextCase{"ShortDay", [](DayRecord& d) { d.sun = NoNightEnd; }, V::DayLength, "0h 53m"},
        TextCase{"Moonrise",
                 [](DayRecord& d) {
                     // Rise, transit and set, in that order. The missing transit must not hide the
                     // rise.
                     d.moon = MoonEvents{At(Clock(2024, 1, 15, 10, 2, 3)), Missing(MissingReason::NoneThisDay),
                                         At(Clock(2024, 1, 15, 22, 0, 0))};
                 },
                 V::MoonRise, "10:02:03"},
        TextCase{"NoMoonTransit",
                 [](DayRecord& d) {
                     d.moon = MoonEvents{At(Clock(2024, 1, 15, 10, 2, 3)), Missing(MissingReason::NoneThisDay),
                                         At(Clock(2024, 1, 15, 22, 0, 0))};
                 },
                 V::MoonTransit, nullptr, MissingReason::NoneThisDay}),
    [](const auto& info) { return std::string(info.param.what); });

// A default record has neither values nor reasons set; the loop covers the whole list of values,
// so one added later is checked too.
TEST(DayTexts, NothingComputedShowsNothing)
{
    const DayTexts texts = FormatDay(DayRecord{}, LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    for (const ShownValue& value : texts.values) EXPECT_FALSE(value.Reached());
    EXPECT_FALSE(texts.twilights);
}

}  // namespace
}  // namespace veltrano

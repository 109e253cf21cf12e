#pragma once

// The names of the day's values, apart from the record that holds them, for
// the code that only needs to say which value it means (the window's labels).

namespace veltrano {

// The values of the day that the window and the reports show, each with a
// row of its own in DayValues (value_table.h).
enum class DayValue {
    MoonIllumination, MoonPhase, MoonAge, NewMoon, FirstQuarter, FullMoon, LastQuarter,
    MoonRise, MoonTransit, MoonSet, Apogee,
    SunRise, SunTransit, SunSet, DayLength, DayHourLength, NightLength, NightHourLength, Perihelion,
    MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice,
};
inline constexpr int DayValueCount = static_cast<int>(DayValue::DecemberSolstice) + 1;

}  // namespace veltrano

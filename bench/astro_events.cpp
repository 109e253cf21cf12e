// Speed of the day almanac's events: what one refresh of the window computes.
#include <benchmark/benchmark.h>

#include "astro/astro.h"

namespace {

using namespace astro;

constexpr Extended kLatitude = 41.9L;          // Rome
constexpr Extended kLongitude = 360 - 12.5L;   // west positive, as the site keeps it

// Days spread over a few years, so that no input repeats in a loop.
TDateTime NextDay(TDateTime& day)
{
    day += 1;
    if (day > 47000) day = 45000;
    return day;
}

// One day's almanac, called as the day almanac calls it: the lunar page, the
// next phases, apogee, perihelion and seasons, and the Sun and Moon times
// (sunrise of the day three times, sunset twice, and the next sunrise).
void DayAlmanac(TDateTime day)
{
    for (TMoonPhase phase : {NewMoon, FirstQuarter, FullMoon, LastQuarter})
        benchmark::DoNotOptimize(LunarPhaseAfter(phase, day));
    benchmark::DoNotOptimize(LunarLitFraction(day - 1));
    benchmark::DoNotOptimize(LunarLitFraction(day));
    benchmark::DoNotOptimize(LunarLitFraction(day + 1));
    benchmark::DoNotOptimize(LunarAgeDays(day));
    benchmark::DoNotOptimize(LunarApogeeAfter(day));
    benchmark::DoNotOptimize(EarthPerihelionAfter(day));
    const int year = 2023 + static_cast<int>((day - 45000) / 366);
    for (Season season : {Winter, Spring, Summer, Autumn})
        benchmark::DoNotOptimize(SeasonStartTime(year, season));

    for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(SolarRiseTime(day, kLatitude, kLongitude));
    for (int i = 0; i < 2; ++i) benchmark::DoNotOptimize(SolarSetTime(day, kLatitude, kLongitude));
    benchmark::DoNotOptimize(SolarTransitTime(day, kLatitude, kLongitude));
    benchmark::DoNotOptimize(SolarRiseTime(day + 1, kLatitude, kLongitude));
    benchmark::DoNotOptimize(LunarRiseTime(day, kLatitude, kLongitude));
    benchmark::DoNotOptimize(LunarTransitTime(day, kLatitude, kLongitude));
    benchmark::DoNotOptimize(LunarSetTime(day, kLatitude, kLongitude));
}

// A day of the planetary hours table needs only its sunrise and sunset, and
// the next sunrise.
void HoursOnlyDay(TDateTime day)
{
    benchmark::DoNotOptimize(SolarRiseTime(day, kLatitude, kLongitude));
    benchmark::DoNotOptimize(SolarRiseTime(day, kLatitude, kLongitude));
    benchmark::DoNotOptimize(SolarSetTime(day, kLatitude, kLongitude));
    benchmark::DoNotOptimize(SolarRiseTime(day + 1, kLatitude, kLongitude));
}

void BM_DayAlmanac(benchmark::State& state)
{
    TDateTime day = 45000;
    for (auto _ : state) DayAlmanac(NextDay(day));
}
BENCHMARK(BM_DayAlmanac)->Unit(benchmark::kMicrosecond);

// The window's whole refresh: the picked day in full, and the hours of the
// eight days of the table built around it.
void BM_WindowRefresh(benchmark::State& state)
{
    TDateTime day = 45000;
    for (auto _ : state) {
        const TDateTime picked = NextDay(day);
        DayAlmanac(picked);
        for (int i = 0; i < 8; ++i) HoursOnlyDay(picked - 3 + i);
    }
}
BENCHMARK(BM_WindowRefresh)->Unit(benchmark::kMicrosecond);

void BM_LunarPhaseAfter(benchmark::State& state)
{
    TDateTime day = 45000;
    for (auto _ : state) benchmark::DoNotOptimize(LunarPhaseAfter(FullMoon, NextDay(day)));
}
BENCHMARK(BM_LunarPhaseAfter)->Unit(benchmark::kMicrosecond);

// The next perihelion, which every refresh of the window asks for.
void BM_EarthPerihelionAfter(benchmark::State& state)
{
    TDateTime day = 45000;
    for (auto _ : state) benchmark::DoNotOptimize(EarthPerihelionAfter(NextDay(day)));
}
BENCHMARK(BM_EarthPerihelionAfter)->Unit(benchmark::kMicrosecond);

void BM_SeasonStartTime(benchmark::State& state)
{
    int year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeasonStartTime(year, Summer));
        year = year == 2100 ? 1900 : year + 1;
    }
}
BENCHMARK(BM_SeasonStartTime)->Unit(benchmark::kMicrosecond);

void BM_SolarRiseTime(benchmark::State& state)
{
    TDateTime day = 45000;
    for (auto _ : state) benchmark::DoNotOptimize(SolarRiseTime(NextDay(day), kLatitude, kLongitude));
}
BENCHMARK(BM_SolarRiseTime)->Unit(benchmark::kMicrosecond);

void BM_LunarRiseTime(benchmark::State& state)
{
    TDateTime day = 45000;
    for (auto _ : state) benchmark::DoNotOptimize(LunarRiseTime(NextDay(day), kLatitude, kLongitude));
}
BENCHMARK(BM_LunarRiseTime)->Unit(benchmark::kMicrosecond);

}  // namespace

// Speed of the places of the Sun and the Moon and of what they are built on.
#include <benchmark/benchmark.h>

#include "astro/astro.h"

namespace {

using namespace astro;

// Instants spread over a few years, so that no input repeats in a loop.
TDateTime NextInstant(TDateTime& t)
{
    t += 0.731;
    if (t > 38000) t = 36526;
    return t;
}

void BM_SolarPosition(benchmark::State& state)
{
    TDateTime t = 36526;
    SkyPosition position;
    for (auto _ : state) {
        SolarPosition(position, NextInstant(t));
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_SolarPosition);

void BM_LunarPosition(benchmark::State& state)
{
    TDateTime t = 36526;
    SkyPosition position;
    for (auto _ : state) {
        LunarPosition(position, NextInstant(t));
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_LunarPosition);

void BM_NutationAndObliquity(benchmark::State& state)
{
    TDateTime t = 36526;
    Extended dpsi = 0, eps = 0;
    for (auto _ : state) {
        NutationAndObliquity(dpsi, eps, NextInstant(t));
        benchmark::DoNotOptimize(dpsi);
        benchmark::DoNotOptimize(eps);
    }
}
BENCHMARK(BM_NutationAndObliquity);

void BM_GreenwichSiderealTime(benchmark::State& state)
{
    TDateTime t = 36526;
    for (auto _ : state) benchmark::DoNotOptimize(GreenwichSiderealTime(NextInstant(t)));
}
BENCHMARK(BM_GreenwichSiderealTime);

void BM_TopocentricCorrection(benchmark::State& state)
{
    TDateTime t = 36526;
    SkyPosition geocentric;
    LunarPosition(geocentric, t);
    for (auto _ : state) {
        SkyPosition position = geocentric;
        TopocentricCorrection(position, NextInstant(t), 41.8L, 347.4L, 0);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_TopocentricCorrection);

}  // namespace

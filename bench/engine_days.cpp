// Speed of the day almanac over many consecutive days with one Almanac, as a
// run over a range of days asks for it: the full day alone, and the full day
// with its week of planetary hours.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/engine/almanac/almanac.h"
#include "app/engine/text/day_texts.h"
#include "app/engine/text/hour_texts.h"
#include "app/engine/text/site_text.h"
#include "astro/calendar.h"

namespace {

using namespace veltrano;

struct Place {
    const char* latitude;
    const char* eastLongitude;
};

constexpr Place Rome{"+41:48:00", "+12:36:00"};

// One year of days from 1 January 2025 with one reused Almanac, in Rome, on
// the zone rule given.
void RunYear(benchmark::State& state, bool week, const ZoneRuleSource& zone)
{
    const LocaleFormats formats = LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    const astro::TDateTime first = astro::EncodeDate(2025, 1, 1);
    constexpr int Days = 365;
    for (auto _ : state) {
        Almanac almanac(zone);
        almanac.site = SiteFromTexts(QString::fromLatin1(Rome.latitude),
                                     QString::fromLatin1(Rome.eastLongitude));
        for (int i = 0; i < Days; ++i) {
            // The day's values and their texts, and the week's grid, as a
            // report that prints them needs them.
            const DayRecord day = almanac.ComputeDay(first + i);
            benchmark::DoNotOptimize(FormatDay(day, formats));
            if (week) benchmark::DoNotOptimize(WeekHoursGrid(almanac.Week(first + i), first + i));
        }
    }
    state.counters["per_day"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * Days,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const FixedZoneRuleSource RomeRule(ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3"));

void BM_YearOfDays(benchmark::State& state) { RunYear(state, false, RomeRule); }
BENCHMARK(BM_YearOfDays)->Unit(benchmark::kMillisecond);

void BM_YearOfDaysWithWeek(benchmark::State& state) { RunYear(state, true, RomeRule); }
BENCHMARK(BM_YearOfDaysWithWeek)->Unit(benchmark::kMillisecond);

// The system's zone is read afresh at every conversion (about 33 a day with
// the week): what a caller pays that does not read it once for the run.
void BM_YearOfDaysWithWeekReadingTheSystemZone(benchmark::State& state)
{
    setenv("TZ", "Europe/Rome", 1);
    RunYear(state, true, SystemZoneRuleSource());
}
BENCHMARK(BM_YearOfDaysWithWeekReadingTheSystemZone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

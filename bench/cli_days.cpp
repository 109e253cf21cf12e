// Speed of veltrano-almanac over a year: the whole process as a user runs it,
// and the days alone inside one process (per day).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>

#include "app/cli/almanac_run.h"
#include "app/cli/json_report.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/date_time_fields.h"

namespace {

constexpr int Days = 365;

// Each iteration starts the program, waits for it to end and so includes process start-up and the
// writing of the output; extra adds the options that tell the variants apart.
void WholeProcess(benchmark::State& state, const QStringList& extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child gets a fixed time zone rule, so its local times do not depend on the machine's own
    // setting.
    env.insert(QStringLiteral("TZ"), QStringLiteral("CET-1CEST,M3.5.0,M10.5.0/3"));
    const QStringList arguments = QStringList{QStringLiteral("--date"), QStringLiteral("2024-01-01"),
                                              QStringLiteral("--days"), QString::number(Days),
                                              QStringLiteral("--lat"), QStringLiteral("+41:48:00"),
                                              QStringLiteral("--lon"), QStringLiteral("+12:36:00")} + extra;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        // Output goes straight to the null device, so no pipe has to be drained while the child
        // runs.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral(VELTRANO_ALMANAC), arguments);
        // A run that does not finish within 60 seconds, or ends with a nonzero code, marks the
        // benchmark as failed.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) state.SkipWithError("the run failed");
    }
    // The rate multiplies Days by the iterations and divides by the time; inverting it gives
    // seconds per day. A year that takes 0.73 s shows as 0.002.
    state.counters["per_day"] = benchmark::Counter(Days, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
// Real time is measured because the work happens in the child, whose CPU time does not count as
// this process's own.
BENCHMARK_CAPTURE(WholeProcess, year_json, QStringList{QStringLiteral("--json")})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WholeProcess, year_week_json, QStringList{QStringLiteral("--week"), QStringLiteral("--json")})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The days and their JSON without starting a process, one almanac for the year.
void DaysInProcess(benchmark::State& state)
{
    // The argument is 0 for the days alone and 1 for the days with their week.
    const bool week = state.range(0) != 0;
    const veltrano::LocaleFormats formats;
    const veltrano::FixedZoneRuleSource zone(veltrano::ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3"));
    veltrano::AlmanacRequest request;
    request.week = week;
    request.site = veltrano::SiteFromTexts(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00"));
    for (auto _ : state) {
        // Run, report and writer are made anew in each iteration, so what they hold is shared by
        // the days of one year but not carried into the next iteration.
        veltrano::AlmanacRun run(request.site, formats, zone);
        veltrano::JsonReport report(request, zone);
        veltrano::JsonWriter json;
        json.BeginArray();
        for (int i = 0; i < Days; ++i) report.Day(json, run.Day(QDate(2024, 1, 1).addDays(i), {false, week}));
        json.EndArray();
        // Handing over the finished text's address keeps the compiler from dropping the work that
        // built it.
        benchmark::DoNotOptimize(json.Text().data());
    }
    state.counters["per_day"] = benchmark::Counter(Days, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(DaysInProcess)->ArgName("week")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Made before the benchmarks run and kept until they end, since they use QProcess.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

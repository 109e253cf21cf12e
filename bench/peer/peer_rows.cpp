// The rows of the comparison with astronomy-engine, computed by the engine:
// the same work as astronomy_engine_rows.js, on the same days and sites, each
// as the almanac computes it, timed in CPU time. Prints one line per row and
// round: "<row> <round> <seconds>". A row's name after the rounds runs that
// row alone (for a profiler).
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>


#include "app/engine/almanac/almanac.h"
#include "app/engine/almanac/almanac_memory.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/local_time.h"
#include "astro/apsides.h"
#include "astro/calendar.h"
#include "astro/lunar_age.h"
#include "astro/moon_phases.h"
#include "astro/seasons.h"

namespace {

using namespace veltrano;
using astro::TDateTime;

constexpr int Days = 365;
constexpr int WarmupRounds = 1;

const FixedZoneRuleSource Zone(ZoneRuleNamed("CET-1CEST,M3.5.0,M10.5.0/3"));

const Site Sites[] = {
    SiteFromTexts(QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00")),  // Rome
    SiteFromTexts(QStringLiteral("+69:39:00"), QStringLiteral("+18:57:00")),  // Tromsø
};

const TDateTime First = astro::EncodeDate(2025, 1, 1);

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename T>
void Keep(const T& value)
{
    asm volatile("" : : "r"(&value) : "memory");
}

// What one row does for one site over the days: state shared by its days
// (one Almanac, one memory) lives in the row's own call.
using Row = std::function<void(const Site&)>;

void DayEach(const Site& site, bool warm, bool week)
{
    std::optional<Almanac> almanac;
    for (int i = 0; i < Days; ++i) {
        if (!warm || !almanac) {
            almanac.emplace(Zone);
            almanac->site = site;
        }
        Keep(almanac->ComputeDay(First + i));
        if (week) Keep(almanac->Week(First + i));
    }
}

// The universal span of the local date D.
std::pair<TDateTime, TDateTime> LocalDay(TDateTime D)
{
    return {UniversalFromLocal(D, Zone), UniversalFromLocal(D + 1, Zone)};
}

// Each day's Sun and Moon afresh, as the first refresh of a day computes them.
void SunEvents(const Site& site)
{
    for (int i = 0; i < Days; ++i) {
        AlmanacMemory memory;
        const auto [from, to] = LocalDay(First + i);
        const auto [nextFrom, nextTo] = LocalDay(First + i + 1);
        Keep(memory.Events(true, astro::Rising, from, to, site));
        Keep(memory.Events(true, astro::Rising, nextFrom, nextTo, site));
        for (const astro::RiseSetEvent dawn : {astro::CivilDawn, astro::NauticalDawn, astro::AstronomicalDawn})
            Keep(memory.Events(true, dawn, from, to, site));
    }
}

void MoonEvents(const Site& site)
{
    for (int i = 0; i < Days; ++i) {
        AlmanacMemory memory;
        const auto [from, to] = LocalDay(First + i);
        Keep(memory.Events(false, astro::Rising, from, to, site));
    }
}

void SeasonsCold(const Site&)
{
    for (int i = 0; i < Days; ++i) {
        AlmanacMemory memory;
        bool passed = false;
        for (const astro::Season season : {astro::Spring, astro::Summer, astro::Autumn, astro::Winter})
            passed |= memory.SeasonStartTime(2025, season) < First + i;
        if (passed)
            for (const astro::Season season : {astro::Spring, astro::Summer, astro::Autumn, astro::Winter})
                Keep(memory.SeasonStartTime(2026, season));
    }
}

template <typename Each>
void EachDay(Each each)
{
    for (int i = 0; i < Days; ++i) Keep(each(First + i));
}

const std::vector<std::pair<const char*, Row>> Rows = {
    {"day_cold", [](const Site& site) { DayEach(site, false, false); }},
    {"day_warm", [](const Site& site) { DayEach(site, true, false); }},
    {"week_refresh", [](const Site& site) { DayEach(site, true, true); }},
    {"sun_events", SunEvents},
    {"moon_events", MoonEvents},
    {"seasons_cold", SeasonsCold},
    {"perihelion", [](const Site&) { EachDay([](TDateTime D) { return AlmanacMemory().EarthPerihelionAfter(D); }); }},
    {"lit_fraction", [](const Site&) { EachDay([](TDateTime D) { return AlmanacMemory().LunarLitFraction(D); }); }},
    {"phases",
     [](const Site&) {
         EachDay([](TDateTime D) {
             TDateTime last = 0;
             for (const astro::TMoonPhase phase : {astro::NewMoon, astro::FirstQuarter, astro::FullMoon, astro::LastQuarter})
                 last = astro::LunarPhaseAfter(phase, D);
             return last;
         });
     }},
    {"apogee", [](const Site&) { EachDay([](TDateTime D) { return astro::LunarApogeeAfter(D); }); }},
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::string only = argc > 2 ? argv[2] : "";
    for (int round = -WarmupRounds; round < rounds; ++round) {
        for (const auto& [name, row] : Rows) {
            if (!only.empty() && only != name) continue;
            const double start = CpuSeconds();
            for (const Site& site : Sites) row(site);
            const double spent = CpuSeconds() - start;
            if (round >= 0) std::printf("%s %d %.9f\n", name, round, spent);
        }
        std::fflush(stdout);
    }
    return 0;
}

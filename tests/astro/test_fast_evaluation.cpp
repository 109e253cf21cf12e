// The astronomy takes its sines and cosines in double precision from angles
// reduced in Extended, builds the series arguments by angle addition, and
// shares positions within a call. Held here against the same sources built
// with the plain 80-bit evaluation: every angle within 1e-9 degree and every
// instant within a millisecond, over many dates and sites.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/astro.h"
#include "exact/exact_reference.h"

using namespace astro;

namespace {

constexpr Extended kDegree = 1e-9L;            // the largest difference allowed in an angle
constexpr double kMillisecond = 1.0 / 86400000;  // and in an instant

// Two angles as points on the circle: right ascensions may sit on either side
// of the -90/270 seam.
Extended AngleGap(Extended a, Extended b) { return std::fabs(std::remainder(a - b, 360.0L)); }

void ExpectSamePlace(const SkyPosition& fast, const exact_reference::Place& exact, TDateTime t)
{
    EXPECT_LE(AngleGap(fast.EclipticLongitude, exact.Longitude), kDegree) << t;
    EXPECT_LE(std::fabs(fast.EclipticLatitude - exact.Latitude), kDegree) << t;
    EXPECT_LE(AngleGap(fast.RightAscension, exact.RightAscension), kDegree) << t;
    EXPECT_LE(std::fabs(fast.Declination - exact.Declination), kDegree) << t;
    EXPECT_LE(std::fabs(fast.Distance - exact.Distance), 1e-12L * exact.Distance) << t;
}

// Both raise, or both give instants within a millisecond.
void ExpectSameInstant(double fast, double exact, const char* what, double at)
{
    if (std::isnan(exact)) {
        EXPECT_TRUE(std::isnan(fast)) << what << " at " << at;
        return;
    }
    EXPECT_LE(std::fabs(fast - exact), kMillisecond) << what << " at " << at;
}

template <typename F>
double OrNaN(F f)
{
    try {
        return f();
    } catch (const Exception&) {
        return NAN;
    }
}

struct Site {
    Extended Latitude, Longitude;  // west positive
};

constexpr Site kSites[] = {{41.9028L, 347.5036L}, {69.65L, 341.04L}, {-0.18L, 78.47L},
                           {-33.87L, -151.21L},   {60.17L, 335.06L}};

}  // namespace

TEST(FastEvaluation, PlacesOverTheCalendar)
{
    int differing = 0;
    for (TDateTime t = -693000.37; t < 2958000; t += 1479.71) {
        SkyPosition sun, moon;
        SolarPosition(sun, t);
        LunarPosition(moon, t);
        ExpectSamePlace(sun, exact_reference::SolarPosition(t), t);
        ExpectSamePlace(moon, exact_reference::LunarPosition(t), t);

        Extended dpsi, eps, exactDpsi, exactEps;
        NutationAndObliquity(dpsi, eps, t);
        exact_reference::NutationAndObliquity(exactDpsi, exactEps, t);
        EXPECT_LE(std::fabs(dpsi - exactDpsi), kDegree) << t;
        if (dpsi != exactDpsi) ++differing;
        EXPECT_LE(std::fabs(eps - exactEps), kDegree) << t;
        EXPECT_LE(AngleGap(GreenwichSiderealTime(t), exact_reference::GreenwichSiderealTime(t)),
                  kDegree)
            << t;
    }
    EXPECT_GT(differing, 100) << "the reference is not the 80-bit evaluation";
}

TEST(FastEvaluation, TopocentricMoonAndLunarAge)
{
    for (TDateTime t = 30000.25; t < 50000; t += 97.3) {
        for (const Site& site : kSites) {
            SkyPosition moon;
            LunarPosition(moon, t);
            TopocentricCorrection(moon, t, site.Latitude, site.Longitude, 0);
            const exact_reference::Place exact =
                exact_reference::TopocentricMoon(t, site.Latitude, site.Longitude);
            ExpectSamePlace(moon, exact, t);
            EXPECT_LE(std::fabs(moon.HorizontalParallax - exact.HorizontalParallax), kDegree);
        }
        EXPECT_LE(AngleGap(LunarPhaseAngle(t), exact_reference::LunarPhaseAngle(t)), kDegree) << t;
        // The age is the elongation scaled to days: 1e-9 degree is 8e-11 day.
        EXPECT_LE(std::fabs(LunarAgeDays(t) - exact_reference::LunarAgeDays(t)), 1e-10L) << t;
    }
}

TEST(FastEvaluation, RisingSettingAndTransit)
{
    for (TDateTime day = 36000; day < 52000; day += 113) {
        for (const Site& site : kSites) {
            for (bool sun : {true, false}) {
                for (RiseSetEvent event : {Rising, Setting, Transit, CivilDawn, AstronomicalDusk}) {
                    if (!sun && event != Rising && event != Setting && event != Transit) continue;
                    // Midnight shares the Moon's place of the day; later dates do not.
                    for (TDateTime date : {day, day + 0.6}) {
                        const double fast = OrNaN([&] {
                            return RiseSetTransit(sun, event, date, site.Latitude, site.Longitude);
                        });
                        const double exact = exact_reference::RiseSetTransit(
                            sun, event, date, site.Latitude, site.Longitude);
                        ExpectSameInstant(fast, exact, sun ? "Sun" : "Moon", date);
                    }
                }
            }
        }
    }
}

TEST(FastEvaluation, SeasonsPhasesApogeesAndPerihelia)
{
    for (int year = 1; year <= 9999; year += 53) {
        for (Season season : {Winter, Spring, Summer, Autumn}) {
            ExpectSameInstant(SeasonStartTime(year, season),
                              exact_reference::SeasonStartTime(year, season), "season", year);
        }
    }
    for (TDateTime date = -600000.5; date < 2900000; date += 11337.1) {
        for (TMoonPhase phase : {NewMoon, FirstQuarter, FullMoon, LastQuarter, WaxingGibbous}) {
            ExpectSameInstant(LunarPhaseAfter(phase, date),
                              exact_reference::LunarPhaseAfter(phase, date), "phase", date);
        }
        ExpectSameInstant(LunarApogeeAfter(date), exact_reference::LunarApogeeAfter(date), "apogee",
                          date);
        ExpectSameInstant(EarthPerihelionAfter(date), exact_reference::EarthPerihelionAfter(date),
                          "perihelion", date);
    }
}

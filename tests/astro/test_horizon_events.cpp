#include <gtest/gtest.h>

#include <cmath>

#include "astro/astro.h"
#include "astro/body_track.h"
#include "astro/delta_t.h"
#include "astro/horizon_events.h"
#include "astro/topocentric_detail.h"

using namespace astro;

namespace {

constexpr TDateTime kSecond = 1.0 / 86400;

constexpr TDateTime Clock(int hour, int minute, int second)
{
    return (hour * 3600 + minute * 60 + second) * kSecond;
}

struct Site {
    const char* name;
    Extended latitude;
    Extended east;  // longitude, east positive
};

// The body's altitude less the event's, from its own place computed afresh
// at the dynamical instant: no interpolation, no correction. The Moon's
// upper limb as the site sees it, 34 arc minutes under the horizon.
Extended AltitudeOverStandard(bool sun, RiseSetEvent altitude, TDateTime t, const Site& site)
{
    SkyPosition place;
    const TDateTime dynamical = DynamicalFromUniversal(t);
    Extended h0 = 0;
    if (sun) {
        SolarPosition(place, dynamical);
        h0 = altitude == Rising ? -0.8333L : altitude == CivilDawn ? -6 : altitude == NauticalDawn ? -12 : -18;
    } else {
        LunarPosition(place, dynamical);
        detail::TopocentricCorrectionAtDistance(place, t, site.latitude, -site.east, 0, place.Distance);
        h0 = -17.0L / 30 - ArcSinDeg(0.272481L * SinDeg(place.HorizontalParallax));
    }
    const Extended H = GreenwichSiderealTime(t) + site.east - place.RightAscension;
    const Extended sinH = SinDeg(site.latitude) * SinDeg(place.Declination) +
                          CosDeg(site.latitude) * CosDeg(place.Declination) * CosDeg(H);
    return std::asin(sinH) * 180 / 3.14159265358979323846L - h0;
}

SpanEvents Events(bool sun, RiseSetEvent altitude, TDateTime from, TDateTime to, const Site& site)
{
    BodyTrack track(sun);
    return EventsBetween(track, altitude, from, to, site.latitude, -site.east);
}

}  // namespace

// Every rising and setting found is where the body stands at its altitude,
// every transit where it stands on the meridian, at places from the equator
// to beyond the polar circles, through a season of days.
TEST(HorizonEvents, EachEventIsWhereTheBodyIsAtItsAltitude)
{
    const Site sites[] = {{"Quito", -0.1807L, -78.4678L}, {"Roma", 41.9028L, 12.4964L},
                          {"Reykjavik", 64.1466L, -21.9426L}, {"Longyearbyen", 78.2232L, 15.6267L},
                          {"McMurdo", -77.8463L, 166.6681L}};
    for (const Site& site : sites) {
        for (bool sun : {true, false}) {
            for (RiseSetEvent altitude : {Rising, CivilDawn, AstronomicalDawn}) {
                if (!sun && altitude != Rising) continue;
                const TDateTime from = EncodeDate(2024, 1, 1) + (sun ? 0 : 0.37);
                const SpanEvents e = Events(sun, altitude, from, from + 60, site);
                for (const auto* list : {&e.Risings, &e.Settings}) {
                    for (const TDateTime t : *list) {
                        EXPECT_NEAR(AltitudeOverStandard(sun, altitude, t, site), 0, 0.0005)
                            << site.name << ' ' << sun << ' ' << int(altitude) << ' ' << t;
                        EXPECT_TRUE(t >= from && t < from + 60);
                    }
                }
                // A rising and a setting come in turn.
                std::vector<std::pair<TDateTime, bool>> all;
                for (TDateTime t : e.Risings) all.push_back({t, true});
                for (TDateTime t : e.Settings) all.push_back({t, false});
                std::sort(all.begin(), all.end());
                for (std::size_t i = 1; i < all.size(); ++i)
                    EXPECT_NE(all[i].second, all[i - 1].second) << site.name << ' ' << all[i].first;
                // A transit a day for the Sun, one nearly every day for the Moon.
                if (altitude == Rising) {
                    EXPECT_GE(e.Transits.size(), sun ? 60u : 57u) << site.name;
                    EXPECT_LE(e.Transits.size(), 60u) << site.name;
                }
            }
        }
    }
}

// The days of the faults, each at its place's local day.
TEST(HorizonEvents, TheMoonsEventsOfDaysThatWentWrong)
{
    struct Case {
        Site site;
        TDateTime localMidnightUT;  // the local day's 00:00 on the zone's clock, universal
        bool rising;
        std::vector<TDateTime> expected;  // local clock, from ephem
        TDateTime offset;                 // of the zone, days
    };
    const Site anchorage{"Anchorage", 61.2181L, -149.9003L};
    const Site reykjavik{"Reykjavik", 64.1466L, -21.9426L};
    const Site ushuaia{"Ushuaia", -54.8019L, -68.3030L};
    const TDateTime h = 1.0 / 24;
    const Case cases[] = {
        // Anchorage 9 February 2024: one moonset, at 17:00:30, none just after midnight.
        {anchorage, EncodeDate(2024, 2, 9) + 9 * h, false, {EncodeDate(2024, 2, 9) + Clock(17, 0, 30)}, -9 * h},
        // Reykjavik 8 November 2024: the Moon rises at 16:54:58 and sets at 21:48:15.
        {reykjavik, EncodeDate(2024, 11, 8), true, {EncodeDate(2024, 11, 8) + Clock(16, 54, 58)}, 0},
        {reykjavik, EncodeDate(2024, 11, 8), false, {EncodeDate(2024, 11, 8) + Clock(21, 48, 15)}, 0},
        // Ushuaia 8 January 2024: the moonset at 20:11:43.
        {ushuaia, EncodeDate(2024, 1, 8) + 3 * h, false, {EncodeDate(2024, 1, 8) + Clock(20, 11, 43)}, -3 * h},
    };
    for (const Case& c : cases) {
        const SpanEvents e = Events(false, Rising, c.localMidnightUT, c.localMidnightUT + 1, c.site);
        const std::vector<TDateTime>& found = c.rising ? e.Risings : e.Settings;
        ASSERT_EQ(found.size(), c.expected.size()) << c.site.name;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i] + c.offset, c.expected[i], 30 * kSecond) << c.site.name;
    }
}

// Where the body stays on one side all day, the span says which.
TEST(HorizonEvents, ABodyThatNeverCrossesKeepsItsSide)
{
    const Site longyearbyen{"Longyearbyen", 78.2232L, 15.6267L};
    const SpanEvents june = Events(true, Rising, EncodeDate(2024, 6, 21), EncodeDate(2024, 6, 22), longyearbyen);
    EXPECT_TRUE(june.Risings.empty() && june.Settings.empty());
    EXPECT_TRUE(june.AboveAtStart);
    EXPECT_EQ(june.Transits.size(), 1u);  // a culmination all the same
    const SpanEvents december = Events(true, Rising, EncodeDate(2024, 12, 21), EncodeDate(2024, 12, 22), longyearbyen);
    EXPECT_TRUE(december.Risings.empty() && december.Settings.empty());
    EXPECT_FALSE(december.AboveAtStart);
    EXPECT_EQ(december.Transits.size(), 1u);
}

// A pass that only just clears the horizon is found, with both its ends:
// Tromso on 26 November 2024, the last sunrise before the polar night.
TEST(HorizonEvents, APassThatJustClearsTheHorizonIsFound)
{
    const Site tromso{"Tromso", 69.6492L, 18.9553L};
    const SpanEvents e = Events(true, Rising, EncodeDate(2024, 11, 25) + 23.0 / 24,
                                EncodeDate(2024, 11, 26) + 23.0 / 24, tromso);
    ASSERT_EQ(e.Risings.size(), 1u);
    ASSERT_EQ(e.Settings.size(), 1u);
    EXPECT_LT(e.Risings[0], e.Settings[0]);
    EXPECT_LT(e.Settings[0] - e.Risings[0], 1.5 / 24);
    const SpanEvents after = Events(true, Rising, EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 2), tromso);
    EXPECT_TRUE(after.Risings.empty() && after.Settings.empty() && !after.AboveAtStart);
}

// A place near the date line culminates within every local day.
TEST(HorizonEvents, TheSunCulminatesEveryLocalDayNearTheDateLine)
{
    const Site fiji{"Fiji", -18.1416L, 178.4419L};
    for (TDateTime day = EncodeDate(2024, 9, 1); day < EncodeDate(2024, 10, 1); day += 1) {
        const TDateTime midnight = day - 12.0 / 24;  // +12:00
        EXPECT_EQ(Events(true, Rising, midnight, midnight + 1, fiji).Transits.size(), 1u) << day;
    }
}

// One Almanac asked about day after day gives what a fresh Almanac gives for
// each day alone: every value and instant to the last bit, every missing
// value and the week's hours, also across changes of the site.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <cmath>

#include <gtest/gtest.h>

#include "app/engine/almanac/almanac.h"
#include "app/engine/text/site_text.h"
#include "app/engine/time/local_time.h"
#include "astro/apsides.h"
#include "astro/calendar.h"
#include "astro/errors.h"
#include "astro/horizon_events.h"

namespace veltrano {
namespace {

using astro::TDateTime;

std::string Bits(double x) { return std::to_string(std::bit_cast<std::uint64_t>(x)); }

// Every value of a day and of its week, one line each, instants to the bit.
class Trace {
public:
    // The words of a line, joined by blanks (a stream: GCC 12 warns wrongly
    // about a literal added to a temporary string).
    template <typename... Words>
    void Add(const Words&... words)
    {
        std::ostringstream line;
        ((line << words << ' '), ...);
        lines.push_back(line.str());
    }
    void Event(const char* name, const ClockedEvent& e)
    {
        if (e.missing)
            Add(name, "missing", static_cast<int>(*e.missing));
        else
            Add(name, Bits(e.instant), Bits(e.local));
    }
    void Instant(const char* name, const std::optional<DynamicalInstant>& t)
    {
        if (t) Add(name, Bits(t->dynamical), Bits(t->universal), Bits(t->clock));
    }
    void Length(const char* name, const DayLength& l)
    {
        if (l.minutes)
            Add(name, *l.minutes);
        else
            Add(name, "missing", static_cast<int>(*l.missing));
    }
    void Day(const DayRecord& d)
    {
        if (d.moonPicture) Add("picture", Bits(*d.moonPicture));
        for (const auto& x : {d.litFraction, d.ageDays, d.phaseAngle})
            if (x) Add("moon", Bits(static_cast<double>(*x)));
        for (const auto& t : d.nextPhases) Instant("phase", t);
        if (d.phaseWord) Add("word", static_cast<int>(*d.phaseWord));
        if (d.sun) {
            Event("sunrise", d.sun->rise);
            Event("transit", d.sun->transit);
            Event("sunset", d.sun->set);
            for (const ClockedEvent& e : d.sun->otherRises) Event("other rise", e);
            for (const ClockedEvent& e : d.sun->otherSets) Event("other set", e);
            Length("day", d.sun->day);
            Length("night", d.sun->night);
        }
        if (d.twilights)
            for (const Twilight* t : {&d.twilights->civil, &d.twilights->nautical, &d.twilights->astronomical}) {
                Event("dawn", t->dawn);
                Event("dusk", t->dusk);
            }
        for (const auto& t : d.seasons) Instant("season", t);
        Instant("perihelion", d.perihelion);
        Instant("apogee", d.apogee);
        if (d.moon) {
            Event("moonrise", d.moon->rise);
            Event("moon transit", d.moon->transit);
            Event("moonset", d.moon->set);
        }
    }
    void Week(const WeekHours& week)
    {
        for (const DayHours& day : week.days) {
            Add("hours", day.date.toString(Qt::ISODate).toStdString(),
                day.missing ? static_cast<int>(*day.missing) : -1);
            if (day.hours)
                for (const PlanetaryHour& h : *day.hours)
                    Add(h.Number, int{h.Planet}, Bits(h.Start), Bits(h.End), Bits(h.ClockStartMinutes),
                        Bits(h.ClockEndMinutes));
        }
    }

    std::vector<std::string> lines;
};

// The first line that differs, with its number, or "" when both are the same.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::string x = i < a.size() ? a[i] : "(nothing)";
        const std::string y = i < b.size() ? b[i] : "(nothing)";
        if (x != y) return std::to_string(i) + ": " + x + " | " + y;
    }
    return "";
}

struct Place {
    const char* name;
    const char* latitude;
    const char* eastLongitude;
    const char* zone;  // POSIX rule
};

const Place Rome{"Rome", "+41:48:00", "+12:36:00", "CET-1CEST,M3.5.0,M10.5.0/3"};
const Place Sydney{"Sydney", "-33:52:00", "+151:12:00", "AEST-10AEDT,M10.1.0,M4.1.0/3"};
const Place Tromso{"Tromso", "+69:39:00", "+18:57:00", "CET-1CEST,M3.5.0,M10.5.0/3"};

class AlmanacDays : public ::testing::Test {
protected:
    // One day as a run over days asks for it: the full almanac, then its week.
    static void Day(Almanac& almanac, Trace& trace, TDateTime D, bool week)
    {
        const DayRecord record = almanac.ComputeDay(D);
        if (record.stop) {
            trace.Add("error", record.stop->message);
        } else {
            try {
                if (week) trace.Week(almanac.Week(D));
            } catch (const astro::Exception& e) {
                trace.Add("error", e.what());
            }
        }
        trace.Day(record);
    }

    // The days from first, each at the place that placeOf gives, computed by
    // one reused Almanac and by a fresh Almanac per day, must be the same.
    template <typename PlaceOf>
    void ExpectReuseChangesNothing(TDateTime first, int days, bool week, PlaceOf placeOf)
    {
        const FixedZoneRuleSource* zone = &Zone(placeOf(0));
        // The zone is read at every call: one source whose rule follows the place.
        class FollowingZone : public ZoneRuleSource {
        public:
            std::optional<ZoneRule> ReadRule() const override { return (*current)->ReadRule(); }
            const FixedZoneRuleSource* const* current = nullptr;
        } followingZone;
        followingZone.current = &zone;
        Almanac reused(followingZone);

        for (int i = 0; i < days; ++i) {
            const Place& place = placeOf(i);
            const TDateTime D = first + i;
            zone = &Zone(place);
            const Site site = SiteFromTexts(QString::fromLatin1(place.latitude),
                                            QString::fromLatin1(place.eastLongitude));
            reused.site = site;
            Trace reusedTrace;
            Day(reused, reusedTrace, D, week);

            Trace freshTrace;
            Almanac fresh(*zone);
            fresh.site = site;
            Day(fresh, freshTrace, D, week);
            ASSERT_EQ(FirstDifference(reusedTrace.lines, freshTrace.lines), "") << place.name << " day " << i;
        }
    }

    const FixedZoneRuleSource& Zone(const Place& place)
    {
        for (const auto& [p, zone] : zones_)
            if (p == &place) return zone;
        zones_.emplace_back(&place, FixedZoneRuleSource(ZoneRuleNamed(place.zone)));
        return zones_.back().second;
    }

    std::vector<std::pair<const Place*, FixedZoneRuleSource>> zones_;
};

TEST_F(AlmanacDays, AYearWithItsWeeksIsTheSameDayByDayAtEachPlaceAndAcrossChanges)
{
    zones_.reserve(3);
    // A month at each place in turn, then a fortnight moving every day.
    const Place* places[] = {&Rome, &Sydney, &Tromso};
    ExpectReuseChangesNothing(astro::EncodeDate(2025, 1, 1), 365, true, [&](int i) -> const Place& {
        if (i >= 300 && i < 314) return *places[i % 3];
        return *places[(i / 30) % 3];
    });
}

TEST_F(AlmanacDays, DaysWithoutHoursAreTheSameDayByDay)
{
    zones_.reserve(2);
    // Tromso into the polar night and out of it, with a day at Rome now and then.
    const TDateTime first = astro::EncodeDate(2024, 11, 20);
    ExpectReuseChangesNothing(first, 70, true, [&](int i) -> const Place& {
        return i % 10 == 9 ? Rome : Tromso;
    });
}

// The instants shown are those of the astronomy asked directly about the
// local day, to the last bit: at Sydney the sunrise of a local date falls on
// the universal day before it.
TEST_F(AlmanacDays, AReusedAlmanacShowsTheInstantsOfTheAstronomy)
{
    const FixedZoneRuleSource zone(ZoneRuleNamed(Sydney.zone));
    Almanac almanac(zone);
    almanac.site = SiteFromTexts(QString::fromLatin1(Sydney.latitude),
                                 QString::fromLatin1(Sydney.eastLongitude));
    const astro::Extended lat = almanac.site.SiteLatitude;
    const astro::Extended lon = almanac.site.SiteLongitude;
    const TDateTime first = astro::EncodeDate(2025, 3, 1);
    int sunrisesOfTheDayBefore = 0;
    for (int i = 0; i < 40; ++i) {
        const TDateTime D = first + i;
        const DayRecord day = almanac.ComputeDay(D);
        almanac.Week(D);
        const auto events = [&](bool sun) {
            astro::BodyTrack track(sun);
            return astro::EventsBetween(track, astro::Rising, UniversalFromLocal(D, zone),
                                        UniversalFromLocal(D + 1, zone), lat, lon);
        };
        const auto expect = [&](const char* name, const ClockedEvent& event, const std::vector<TDateTime>& instants) {
            if (event.missing) return;  // none that day
            EXPECT_TRUE(std::any_of(instants.begin(), instants.end(),
                                    [&](TDateTime e) { return Bits(e) == Bits(event.instant); }))
                << name << ' ' << i;
        };
        const astro::SpanEvents sun = events(true), moon = events(false);
        expect("sunrise", day.sun->rise, sun.Risings);
        expect("sunset", day.sun->set, sun.Settings);
        expect("transit", day.sun->transit, sun.Transits);
        expect("moonrise", day.moon->rise, moon.Risings);
        expect("moon transit", day.moon->transit, moon.Transits);
        expect("moonset", day.moon->set, moon.Settings);
        if (std::floor(day.sun->rise.instant) == D - 1) ++sunrisesOfTheDayBefore;
        EXPECT_EQ(day.perihelion->dynamical, astro::EarthPerihelionAfterFromOneSummation(D)) << i;
        EXPECT_EQ(day.apogee->dynamical, astro::LunarApogeeAfter(D)) << i;
    }
    EXPECT_EQ(sunrisesOfTheDayBefore, 40);
}

}  // namespace
}  // namespace veltrano

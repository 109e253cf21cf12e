// One Almanac asked about day after day gives what a fresh Almanac gives for
// each day alone: every text, every instant to the last bit, every missing
// value and the shared values, also across changes of the site.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <cmath>

#include <gtest/gtest.h>

#include "app/engine/almanac.h"
#include "app/engine/local_time.h"
#include "astro/apsides.h"
#include "astro/calendar.h"
#include "astro/errors.h"
#include "astro/horizon_events.h"

namespace veltrano {
namespace {

using astro::TDateTime;

std::string Bits(double x) { return std::to_string(std::bit_cast<std::uint64_t>(x)); }

// Every write of the engine, in order, as one line each.
class TraceView : public AlmanacView {
public:
    void SetMoonDate(TDateTime date) override { lines.push_back("Luna " + Bits(date)); }
    void SetLabel(AlmanacLabel label, const QString& text) override
    {
        lines.push_back(std::string(ControlName(label)) + " = " + text.toStdString());
    }
    void SetCell(AlmanacGrid grid, int column, int row, const QString& text) override
    {
        lines.push_back("cell " + std::to_string(static_cast<int>(grid)) + " " +
                        std::to_string(column) + " " + std::to_string(row) + " = " +
                        text.toStdString());
    }
    void SetColumnWidth(AlmanacGrid grid, int column, int width) override
    {
        lines.push_back("width " + std::to_string(static_cast<int>(grid)) + " " +
                        std::to_string(column) + " " + std::to_string(width));
    }
    void SetInstant(AlmanacLabel label, TDateTime universal) override
    {
        lines.push_back(std::string(ControlName(label)) + " at " + Bits(universal));
        instants[static_cast<std::size_t>(label)] = universal;
    }
    void SetMissing(AlmanacLabel label, MissingReason reason) override
    {
        lines.push_back(std::string(ControlName(label)) + " missing " +
                        std::to_string(static_cast<int>(reason)));
    }

    std::vector<std::string> lines;
    std::array<TDateTime, AlmanacLabelCount> instants{};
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
    AlmanacDays() : formats_(LocaleFormats::FromLocale(QLocale(QLocale::Italian, QLocale::Italy))) {}

    // One day as a run over days asks for it: the full almanac, then its week.
    void Day(Almanac& almanac, TraceView& view, TDateTime D, bool week)
    {
        try {
            almanac.UpdateAlmanac(true, D);
            Shared(almanac, view);
            if (week) almanac.FillPlanetaryHours(D);
        } catch (const astro::Exception& e) {
            view.lines.push_back(std::string("error ") + e.what());
        }
        Shared(almanac, view);
    }
    static void Shared(const Almanac& almanac, TraceView& view)
    {
        view.lines.push_back("shared " + std::to_string(almanac.sharedValuesKnown) + " " +
                             std::to_string(almanac.FirstHourStart.Hour) + ":" +
                             std::to_string(almanac.FirstHourStart.Minute) + " " +
                             Bits(almanac.FirstHourInstant) + " " + Bits(almanac.DayHourMinutes) +
                             " " + Bits(almanac.NightHourMinutes) + " " +
                             std::to_string(almanac.hoursMissing ? int(*almanac.hoursMissing) : -1));
    }

    // The days from first, each at the place that placeOf gives, computed by
    // one reused Almanac and by a fresh Almanac per day, must write the same.
    template <typename PlaceOf>
    void ExpectReuseChangesNothing(TDateTime first, int days, bool week, PlaceOf placeOf)
    {
        TraceView reusedView;
        const FixedZoneRuleSource* zone = &Zone(placeOf(0));
        // The zone is read at every conversion: one source whose rule follows the place.
        class FollowingZone : public ZoneRuleSource {
        public:
            std::optional<ZoneRule> ReadRule() const override { return (*current)->ReadRule(); }
            const FixedZoneRuleSource* const* current = nullptr;
        } followingZone;
        followingZone.current = &zone;
        Almanac reused(reusedView, formats_, followingZone);

        for (int i = 0; i < days; ++i) {
            const Place& place = placeOf(i);
            const TDateTime D = first + i;
            zone = &Zone(place);
            const Site site = SiteFromTexts(QString::fromLatin1(place.latitude),
                                            QString::fromLatin1(place.eastLongitude));
            reused.site = site;
            const HourMinute keptFirst = reused.FirstHourStart;  // what a missing day keeps
            const TDateTime keptInstant = reused.FirstHourInstant;
            const double keptDay = reused.DayHourMinutes;
            const double keptNight = reused.NightHourMinutes;
            reusedView.lines.clear();
            Day(reused, reusedView, D, week);

            TraceView freshView;
            Almanac fresh(freshView, formats_, *zone);
            fresh.site = site;
            fresh.FirstHourStart = keptFirst;
            fresh.FirstHourInstant = keptInstant;
            fresh.DayHourMinutes = keptDay;
            fresh.NightHourMinutes = keptNight;
            Day(fresh, freshView, D, week);
            ASSERT_EQ(FirstDifference(reusedView.lines, freshView.lines), "")
                << place.name << " day " << i;
        }
    }

    const FixedZoneRuleSource& Zone(const Place& place)
    {
        for (const auto& [p, zone] : zones_)
            if (p == &place) return zone;
        zones_.emplace_back(&place, FixedZoneRuleSource(ZoneRuleNamed(place.zone)));
        return zones_.back().second;
    }

    LocaleFormats formats_;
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
    // Tromso into the polar night and out of it, with a day at Rome now and
    // then: the days without hours keep the shared values as they were.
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
    TraceView view;
    const FixedZoneRuleSource zone(ZoneRuleNamed(Sydney.zone));
    Almanac almanac(view, formats_, zone);
    almanac.site = SiteFromTexts(QString::fromLatin1(Sydney.latitude),
                                 QString::fromLatin1(Sydney.eastLongitude));
    const astro::Extended lat = almanac.site.SiteLatitude;
    const astro::Extended lon = almanac.site.SiteLongitude;
    const TDateTime first = astro::EncodeDate(2025, 3, 1);
    int sunrisesOfTheDayBefore = 0;
    for (int i = 0; i < 40; ++i) {
        const TDateTime D = first + i;
        view.instants = {};
        almanac.UpdateAlmanac(true, D);
        almanac.FillPlanetaryHours(D);
        const auto at = [&](AlmanacLabel label) { return view.instants[static_cast<std::size_t>(label)]; };
        const auto events = [&](bool sun) {
            astro::BodyTrack track(sun);
            return astro::EventsBetween(track, astro::Rising, UniversalFromLocal(D, zone),
                                        UniversalFromLocal(D + 1, zone), lat, lon);
        };
        const auto expect = [&](AlmanacLabel label, const std::vector<TDateTime>& instants) {
            const TDateTime t = at(label);
            if (t == 0) return;  // none that day
            EXPECT_TRUE(std::any_of(instants.begin(), instants.end(),
                                    [&](TDateTime e) { return Bits(e) == Bits(t); }))
                << ControlName(label) << ' ' << i;
        };
        const astro::SpanEvents sun = events(true), moon = events(false);
        expect(AlmanacLabel::albas, sun.Risings);
        expect(AlmanacLabel::tramontos, sun.Settings);
        expect(AlmanacLabel::culmines, sun.Transits);
        expect(AlmanacLabel::Albal, moon.Risings);
        expect(AlmanacLabel::Culminel, moon.Transits);
        expect(AlmanacLabel::tramontol, moon.Settings);
        if (std::floor(at(AlmanacLabel::albas)) == D - 1) ++sunrisesOfTheDayBefore;
        EXPECT_EQ(at(AlmanacLabel::perielio), astro::EarthPerihelionAfter(D)) << i;
        EXPECT_EQ(at(AlmanacLabel::apogeo), astro::LunarApogeeAfter(D)) << i;
    }
    EXPECT_EQ(sunrisesOfTheDayBefore, 40);
}

}  // namespace
}  // namespace veltrano

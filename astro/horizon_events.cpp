#include "astro/horizon_events.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astro/angles.h"
#include "astro/fp_check.h"
#include "astro/rise_set_detail.h"
#include "astro/topocentric_detail.h"

namespace astro {

namespace {

// The altitude is followed in steps of an hour: the body's altitude turns
// back twice a day, and no two crossings that matter come closer.
constexpr Extended SampleStep = 1.0L / 24;
// Refined until the bracket is narrower than a millisecond.
constexpr Extended Precision = 1.0L / 86'400'000;

// The body at a site: its altitude over an event kind's altitude, and its
// hour angle.
class BodyAtSite {
public:
    BodyAtSite(BodyTrack& track, RiseSetEvent altitude, Extended latitude, Extended longitude)
        : track_(track), altitude_(altitude), longitude_(longitude),
          sinLatitude_(SinDeg(latitude)), cosLatitude_(CosDeg(latitude)),
          fromCentre_(detail::SiteFromCentreAt(latitude, 0))
    {
    }

    struct State {
        Extended overAltitude;  // degrees above the event's altitude
        Extended hourAngle;     // degrees in (-180, 180]
    };

    State At(TDateTime t)
    {
        const BodyTrack::Place place = track_.At(t);
        Extended H = std::remainder(place.SiderealTime - longitude_ - place.RightAscension,
                                    Extended{360});
        if (H <= -180) H += 360;
        if (track_.Sun() || altitude_ != Rising) {
            const Extended h0 = detail::StandardAltitude(track_.Sun(), altitude_, [] { return 0; });
            return {Altitude(place.Declination, H) - h0, H};
        }
        // The Moon's standard altitude is that of its upper limb seen from
        // the site, 34 arc minutes below the horizon: it is met exactly
        // where the Moon's place is taken as the site sees it, which at the
        // site's own distance from the Earth's centre can differ from the
        // geocentric place by the standard altitude's parallax term by some
        // arc seconds, minutes of time where the Moon only grazes the horizon.
        const detail::SeenFromSite seen =
            detail::SeenFromSiteOf(place.Declination, H, place.HorizontalParallax, fromCentre_);
        const Extended semidiameter = ArcSinDeg(MoonRadiusInEarthRadii * SinDeg(place.HorizontalParallax));
        return {Altitude(seen.Declination, H - seen.RightAscensionShift) + semidiameter + Refraction, H};
    }

private:
    // The Moon's radius over the Earth's equatorial radius; 34 arc minutes
    // of refraction at the horizon.
    static constexpr Extended MoonRadiusInEarthRadii = 0.272481L;
    static constexpr Extended Refraction = 34.0L / 60;

    Extended Altitude(Extended declination, Extended hourAngle) const
    {
        const Extended sinAltitude =
            std::clamp(sinLatitude_ * SinDeg(declination) + cosLatitude_ * CosDeg(declination) * CosDeg(hourAngle),
                       Extended{-1}, Extended{1});
        return std::asin(sinAltitude) * 180 / std::numbers::pi_v<Extended>;
    }

    BodyTrack& track_;
    RiseSetEvent altitude_;
    Extended longitude_;
    Extended sinLatitude_, cosLatitude_;
    detail::SiteFromCentre fromCentre_;
};

// The instant within [a, b] where f changes sign (f(a) and f(b) of opposite
// signs, a negative value counting as one sign and the rest as the other):
// false position, with the Illinois rule so that neither end sticks.
template <typename F>
TDateTime Root(F f, Extended a, Extended b, Extended fa, Extended fb)
{
    int side = 0;
    for (int i = 0; i < 100 && b - a > Precision; ++i) {
        Extended c = (a * fb - b * fa) / (fb - fa);
        if (!(c > a && c < b)) c = (a + b) / 2;
        const Extended fc = f(c);
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            if (side == -1) fb /= 2;
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) fa /= 2;
            side = 1;
        }
    }
    return static_cast<TDateTime>((a + b) / 2);
}

// Where g is greatest within [a, b] (golden section), g having one maximum
// there.
template <typename G>
Extended Highest(G g, Extended a, Extended b)
{
    const Extended ratio = (std::sqrt(Extended{5}) - 1) / 2;
    Extended x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
    Extended g1 = g(x1), g2 = g(x2);
    while (b - a > 1e-6L) {
        if (g1 < g2) {
            a = x1;
            x1 = x2;
            g1 = g2;
            x2 = a + ratio * (b - a);
            g2 = g(x2);
        } else {
            b = x2;
            x2 = x1;
            g2 = g1;
            x1 = b - ratio * (b - a);
            g1 = g(x1);
        }
    }
    return (a + b) / 2;
}

}  // namespace

SpanEvents EventsBetween(BodyTrack& track, RiseSetEvent altitude, TDateTime from, TDateTime to,
                         Extended latitude, Extended longitude, Transits transits)
{
    FloatingPointScope scope;
    BodyAtSite body(track, altitude, latitude, longitude);
    const auto over = [&](Extended t) { return body.At(static_cast<TDateTime>(t)).overAltitude; };
    const auto hourAngle = [&](Extended t) { return body.At(static_cast<TDateTime>(t)).hourAngle; };

    // Samples at -1 .. n + 1: one beyond each end, so that a turn of the
    // altitude at an end of the span is seen.
    const Extended span = static_cast<Extended>(to) - from;
    const int n = std::max(1, static_cast<int>(std::ceil(span / SampleStep)));
    const Extended step = span / n;
    std::vector<Extended> t(n + 3);
    std::vector<BodyAtSite::State> s(n + 3);
    for (int i = 0; i < n + 3; ++i) {
        t[i] = from + (i - 1) * step;
        s[i] = body.At(static_cast<TDateTime>(t[i]));
    }

    SpanEvents events;
    events.AboveAtStart = s[1].overAltitude >= 0;
    const auto add = [&](TDateTime instant, bool rising) {
        if (instant < from || instant >= to) return;
        std::vector<TDateTime>& list = rising ? events.Risings : events.Settings;
        // A crossing found from both sides of a turn is one crossing.
        for (const TDateTime known : list)
            if (std::fabs(known - instant) < 1e-6) return;
        list.push_back(instant);
    };

    // A crossing between two steps of the span.
    for (int i = 2; i <= n + 1; ++i) {
        const Extended before = s[i - 1].overAltitude, now = s[i].overAltitude;
        if ((before < 0) != (now < 0))
            add(Root(over, t[i - 1], t[i], before, now), before < 0);
    }
    // A turn of the altitude toward the other side, between the steps beside
    // one, none of the three across: where it goes across after all, the two
    // crossings on either side of it.
    for (int i = 1; i <= n + 1; ++i) {
        const Extended before = s[i - 1].overAltitude, now = s[i].overAltitude,
                       next = s[i + 1].overAltitude;
        const bool below = now < 0;
        if ((before < 0) != below || (next < 0) != below) continue;
        const bool turns = below ? (now >= before && now >= next) : (now <= before && now <= next);
        if (!turns) continue;
        const Extended sign = below ? 1 : -1;
        const Extended turn = Highest([&](Extended x) { return sign * over(x); }, t[i - 1], t[i + 1]);
        const Extended atTurn = over(turn);
        if ((atTurn < 0) == below) continue;
        add(Root(over, t[i - 1], turn, before, atTurn), below);
        add(Root(over, turn, t[i + 1], atTurn, next), !below);
    }

    // Upper transits: the hour angle passes 0 going up (at 180 it wraps).
    for (int i = 1; transits == Transits::Sought && i < n + 3; ++i) {
        const Extended before = s[i - 1].hourAngle, now = s[i].hourAngle;
        if (before < 0 && now >= 0 && now - before < 180) {
            const TDateTime transit = Root(hourAngle, t[i - 1], t[i], before, now);
            if (transit >= from && transit < to) events.Transits.push_back(transit);
        }
    }

    for (auto* list : {&events.Risings, &events.Settings})
        std::sort(list->begin(), list->end());
    scope.Check();
    return events;
}

}  // namespace astro

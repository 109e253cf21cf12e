#include "astro/body_track.h"

#include <cmath>
#include <cstdlib>

#include "astro/delta_t.h"
#include "astro/errors.h"
#include "astro/fp_check.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "astro/sun.h"
#include "astro/topocentric.h"

namespace astro {

namespace {

// Sidereal degrees a universal day; the equation of the equinoxes changes by
// far less than an arc second in half a day.
constexpr Extended SiderealDegreesPerDay = 360.98564736629L;

// Places kept before the track forgets those far from the one asked: a run
// over many days asks for a few new ones a day and does not come back to old
// ones, while the days around it share theirs.
constexpr std::size_t MostNodes = 64;
constexpr long long NearNodes = 16;

// Right ascension b moved by whole turns to lie within half a turn of a.
Extended Beside(Extended a, Extended b)
{
    return b - 360 * std::round((b - a) / 360);
}

// The cubic through y[0..3] at -1, 0, 1, 2, evaluated at p.
Extended Cubic(const Extended (&y)[4], Extended p)
{
    return y[0] * (-p * (p - 1) * (p - 2) / 6) + y[1] * ((p + 1) * (p - 1) * (p - 2) / 2) +
           y[2] * (-(p + 1) * p * (p - 2) / 2) + y[3] * ((p + 1) * p * (p - 1) / 6);
}

}  // namespace

BodyTrack::Place BodyTrack::Node(long long index)
{
    if (const auto it = nodes_.find(index); it != nodes_.end()) return it->second;
    if (nodes_.size() >= MostNodes) {
        std::erase_if(nodes_, [&](const auto& node) { return std::llabs(node.first - index) > NearNodes; });
    }

    FloatingPointScope scope;
    const TDateTime universal = static_cast<TDateTime>(index * Step);
    const TDateTime dynamical = DynamicalFromUniversal(universal);
    SkyPosition position;
    Place place{};
    if (sun_) {
        SolarPosition(position, dynamical);
    } else {
        LunarPosition(position, dynamical);
        place.HorizontalParallax = HorizontalParallaxDegrees(position.Distance);
    }
    place.RightAscension = position.RightAscension;
    place.Declination = position.Declination;
    place.SiderealTime = GreenwichSiderealTime(universal);
    scope.Check();
    return nodes_.emplace(index, place).first->second;
}

BodyTrack::Place BodyTrack::At(TDateTime universal)
{
    // No floating-point scope here: the places come from Node, which watches
    // its own, and the cubic through finite places at a finite fraction meets
    // no condition that the checks of the results below would not see. A search
    // asks for thousands of instants, and the scope's reading of the status
    // flags would cost as much as the cubic. An instant that names no half
    // day is refused as the conversion to a count would have raised.
    const Extended steps = static_cast<Extended>(universal) / Step;
    if (!(std::fabs(steps) < 0x1p62L)) throw EInvalidOp();  // NaN too
    const long long k = static_cast<long long>(std::floor(steps));
    const Extended p = steps - static_cast<Extended>(k);

    // Neighbouring instants, asked one after another, share their four places.
    if (!window_ || window_->first != k) {
        Window w;
        for (int i = 0; i < 4; ++i) {
            const Place node = Node(k - 1 + i);
            w.alpha[i] = i == 0 ? node.RightAscension : Beside(w.alpha[i - 1], node.RightAscension);
            w.delta[i] = node.Declination;
            w.parallax[i] = node.HorizontalParallax;
            if (i == 1) w.siderealTime = node.SiderealTime;
        }
        window_.emplace(k, w);
    }
    const Window& w = window_->second;
    Place place{Cubic(w.alpha, p), Cubic(w.delta, p), Cubic(w.parallax, p),
                w.siderealTime + SiderealDegreesPerDay * p * Step};
    RequireFinite(place.RightAscension);
    RequireFinite(place.Declination);
    return place;
}

}  // namespace astro

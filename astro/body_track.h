#pragma once

#include <map>
#include <optional>
#include <utility>

#include "astro/types.h"

namespace astro {

// The apparent geocentric place of the Sun or the Moon through time, for
// questions that ask about it at many instants (when does it rise?). The
// places are computed at every half day of universal time, each in the
// dynamical time of that instant (universal time plus Delta T), and
// interpolated between with four of them: the Moon moves far too fast for
// its place of one instant to be taken for another's, and the cubic through
// half days is true to well under an arc second. A track remembers the
// places it has computed, so that neighbouring days share them.
class BodyTrack {
public:
    explicit BodyTrack(bool sun) : sun_(sun) {}
    bool Sun() const { return sun_; }

    // The place at a universal instant.
    struct Place {
        Extended RightAscension;      // degrees, continuous through the day asked
        Extended Declination;         // degrees
        Extended HorizontalParallax;  // degrees; 0 for the Sun
        Extended SiderealTime;        // apparent, at Greenwich, degrees
    };
    Place At(TDateTime universal);

    // The half days apart of the places computed.
    static constexpr Extended Step = 0.5L;

private:
    Place Node(long long index);

    bool sun_;
    std::map<long long, Place> nodes_;
    // The four places around the half day last asked about, by the index of
    // its start: right ascensions made continuous, declinations, parallaxes,
    // and the sidereal time at its start.
    struct Window {
        Extended alpha[4], delta[4], parallax[4];
        Extended siderealTime;
    };
    std::optional<std::pair<long long, Window>> window_;
};

}  // namespace astro

#pragma once

#include <optional>

#include <QString>
#include <QStringView>

#include "astro/types.h"

namespace veltrano {

// The observer's place in the form the rising and setting routines take.
struct Site {
    astro::Extended SiteLatitude = 0;   // north positive, as parsed
    astro::Extended SiteLongitude = 0;  // 360 minus the east-positive longitude, not reduced

    // The longitude as people give it: east positive.
    astro::Extended EastLongitude() const { return 360 - SiteLongitude; }
};

// The texts the coordinate edits show when no settings file exists.
inline constexpr QStringView DesignLatitudeText = u"+41:48:00";
inline constexpr QStringView DesignLongitudeText = u"+12:36:00";

enum class Coordinate { Latitude, Longitude };

// Why a coordinate text names no place on Earth.
enum class CoordinateProblem {
    NotAnAngle,          // neither "degrees[:minutes[:seconds]]" in whole numbers nor decimal degrees
    SixtyOrMore,         // a minutes or seconds field of 60 or more
    BeyondRange,         // a latitude beyond 90 degrees, a longitude beyond 180, either way
};

// The site check: nothing when the text is a latitude (or an east-positive
// longitude) of a place on Earth, as degrees:minutes:seconds or as decimal
// degrees ("41.5", taken at its exact value).
std::optional<CoordinateProblem> CheckCoordinateText(Coordinate which, const QString& text);

// Each raises astro::EConvertError on a text that fails the site check (the
// caller keeps its old site): the conversion's own message for a bad form,
// one that names the allowed range otherwise.
astro::Extended LatitudeFromText(const QString& latitudeText);
astro::Extended LongitudeFromText(const QString& eastLongitudeText);
Site SiteFromTexts(const QString& latitudeText, const QString& eastLongitudeText);

}  // namespace veltrano

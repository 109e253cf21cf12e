#pragma once

// The observer's place read from the texts the user types.

#include <optional>

#include <QString>
#include <QStringView>

#include "app/engine/almanac/site.h"

namespace veltrano {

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

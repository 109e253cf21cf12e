#pragma once

#include <QString>
#include <QStringView>

#include "astro/types.h"

namespace veltrano {

// The observer's place in the form the rising and setting routines take.
struct Site {
    astro::Extended SiteLatitude = 0;   // north positive, as parsed
    astro::Extended SiteLongitude = 0;  // 360 minus the east-positive longitude, not reduced
};

// The texts the coordinate edits show when no settings file exists.
inline constexpr QStringView DesignLatitudeText = u"+41:48:00";
inline constexpr QStringView DesignLongitudeText = u"+12:36:00";

// Each raises astro::EConvertError on a bad text (the caller keeps its old site).
astro::Extended LatitudeFromText(const QString& latitudeText);
astro::Extended LongitudeFromText(const QString& eastLongitudeText);
Site SiteFromTexts(const QString& latitudeText, const QString& eastLongitudeText);

}  // namespace veltrano

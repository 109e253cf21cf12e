/*
 * Turns the observer's two coordinate texts into a Site; both go through ParseAngleText.
 */
#include "app/engine/site.h"

#include "app/engine/angle_text.h"

namespace veltrano {

astro::Extended LatitudeFromText(const QString& latitudeText)
{
    return ParseAngleText(latitudeText);
}

// "+12:36:00" parses to 12.6 and gives 347.4, while "-10:00:00" gives 370, beyond a full turn.
astro::Extended LongitudeFromText(const QString& eastLongitudeText)
{
    // The rising and setting routines count longitude positive westward.
    return 360 - ParseAngleText(eastLongitudeText);
}

Site SiteFromTexts(const QString& latitudeText, const QString& eastLongitudeText)
{
    Site site;
    site.SiteLatitude = LatitudeFromText(latitudeText);
    site.SiteLongitude = LongitudeFromText(eastLongitudeText);
    return site;
}

}  // namespace veltrano

// The site: the two coordinate fields, the places list and the settings file.
// The site in view is always that of two valid texts; a text being typed that
// names no place on Earth is shown as such and changes nothing. What a close
// saves is the site the user committed: a valid text whose field was left or
// confirmed with Enter, a place chosen, or the texts of the start.

#include <optional>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include "app/engine/almanac/almanac.h"
#include "app/engine/text/angle_text.h"
#include "app/engine/text/decimal_degrees.h"
#include "app/engine/text/site_text.h"
#include "app/window/form1.h"
#include "app/window/pages/coordinate_hint.h"
#include "app/window/pages/settings_page.h"
#include "app/window/services/error_reporter.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/places_box.h"

namespace veltrano {

void TForm1::Edit1Change()
{
    CoordinatesEdited();
}

void TForm1::Edit2Change()
{
    CoordinatesEdited();
}

void TForm1::CoordinatesEdited()
{
    RunHandler([this] {
        if (TakeSiteFromFields()) Refresh();
    });
}

void TForm1::LuoghiChange()
{
    RunHandler([this] {
        const PlaceLineTexts place = SplitPlaceLine(Settings->Luoghi->currentText());
        if (place.Blank) return;
        if (place.Latitude == Settings->Edit1->text() && place.Longitude == Settings->Edit2->text()) return;
        // Both texts first, then one refresh: never a site of two places.
        {
            const QSignalBlocker quietLatitude(Settings->Edit1);
            const QSignalBlocker quietLongitude(Settings->Edit2);
            Settings->Edit1->setText(place.Latitude);
            Settings->Edit2->setText(place.Longitude);
        }
        if (!TakeSiteFromFields()) return;
        CommitFields();
        Refresh();
    });
}

void TForm1::CommitFields()
{
    const QString latitude = Settings->Edit1->text();
    const QString longitude = Settings->Edit2->text();
    if (!CheckCoordinateText(Coordinate::Latitude, latitude)) siteTexts_.Latitude = latitude;
    if (!CheckCoordinateText(Coordinate::Longitude, longitude)) siteTexts_.Longitude = longitude;
}

bool TForm1::TakeSiteFromFields()
{
    QLineEdit* const latitudeField = Settings->Edit1;
    QLineEdit* const longitudeField = Settings->Edit2;
    CaptionLabel* const conversion = Settings->CoordinateConversion;
    CaptionLabel* const problem = Settings->CoordinateHint;
    const std::optional<CoordinateProblem> latitude =
        CheckCoordinateText(Coordinate::Latitude, latitudeField->text());
    const std::optional<CoordinateProblem> longitude =
        CheckCoordinateText(Coordinate::Longitude, longitudeField->text());
    MarkCoordinateField(latitudeField, latitude.has_value());
    MarkCoordinateField(longitudeField, longitude.has_value());
    // Decimal degrees are shown as degrees:minutes:seconds, in the form of the
    // design's texts; what is wrong is said in red below them.
    QStringList conversions;
    const auto converted = [&conversions](Coordinate which, const QString& text) {
        if (const std::optional<double> degrees = DecimalDegrees(text))
            conversions << DecimalConversionLine(which, text, DegreesMinutesSeconds(*degrees));
    };
    if (!latitude) converted(Coordinate::Latitude, latitudeField->text());
    if (!longitude) converted(Coordinate::Longitude, longitudeField->text());
    conversion->SetCaption(conversions.join(QLatin1String("\r\n")));
    conversion->setVisible(!conversions.isEmpty());

    if (!latitude && !longitude) almanac_->site = SiteFromTexts(latitudeField->text(), longitudeField->text());
    QStringList hint;
    if (latitude) hint << CoordinateHintLine(Coordinate::Latitude, *latitude);
    if (longitude) hint << CoordinateHintLine(Coordinate::Longitude, *longitude);
    // The pages stay on the last valid site: every page says which.
    const QString shown = ShownSiteText(CurrentSite());
    if (!hint.isEmpty()) hint << shown;
    problem->SetCaption(hint.join(QLatin1String("\r\n")));
    problem->move(problem->x(), conversions.isEmpty() ? conversion->y() : conversion->geometry().bottom() + 1);
    problem->setVisible(!hint.isEmpty());
    ShownSite->SetCaption(shown);
    ShownSite->setVisible(!hint.isEmpty());
    latitudeField->setAccessibleDescription(latitude ? CoordinateHintLine(Coordinate::Latitude, *latitude)
                                                     : QString());
    longitudeField->setAccessibleDescription(longitude ? CoordinateHintLine(Coordinate::Longitude, *longitude)
                                                       : QString());
    ShowMatchingPlace();
    if (latitude || longitude) return false;
    UseZoneOfSite();
    return true;
}

void TForm1::ShowMatchingPlace()
{
    const auto matches = [this](int index) {
        const PlaceLineTexts place = SplitPlaceLine(Settings->Luoghi->itemText(index));
        return !place.Blank && place.Latitude == Settings->Edit1->text() && place.Longitude == Settings->Edit2->text();
    };
    // The place chosen stays shown while the fields hold its texts, also when
    // another line of the list has the same ones.
    if (Settings->Luoghi->currentIndex() >= 0 && matches(Settings->Luoghi->currentIndex())) return;
    int found = -1;
    for (int i = 0; i < Settings->Luoghi->count() && found < 0; ++i)
        if (matches(i)) found = i;
    Settings->Luoghi->setCurrentIndex(found);
}

void TForm1::LoadSettings()
{
    const std::optional<SettingsTexts> texts = ReadSettings(files_.settingsFile);
    if (!texts) return;
    SetHourNotices(texts->HourNotices);
    siteTexts_.Zone = texts->Zone;
    Settings->ShowZoneChoice(siteTexts_.Zone);
    // A file from an older version or edited by hand may hold a text that
    // names no place: the window then starts on the default site and says so.
    const std::pair<Coordinate, QString> lines[] = {{Coordinate::Latitude, texts->Latitude},
                                                    {Coordinate::Longitude, texts->Longitude}};
    for (int i = 0; i < 2; ++i) {
        const auto& [which, text] = lines[i];
        if (const std::optional<CoordinateProblem> problem = CheckCoordinateText(which, text)) {
            if (errorReporter_)
                errorReporter_->ShowWarning(SettingsLineNotice(files_.settingsFile, i + 1, which, text, *problem));
            return;
        }
    }
    // Set quietly: the start-up refreshes once, for today, with both.
    const QSignalBlocker quietLatitude(Settings->Edit1);
    const QSignalBlocker quietLongitude(Settings->Edit2);
    Settings->Edit1->setText(texts->Latitude);
    Settings->Edit2->setText(texts->Longitude);
    siteTexts_.Latitude = texts->Latitude;
    siteTexts_.Longitude = texts->Longitude;
}

}  // namespace veltrano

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

#include "app/engine/text/angle_text.h"
#include "app/engine/text/decimal_degrees.h"
#include "app/engine/text/site_text.h"
#include "app/window/caption_label.h"
#include "app/window/coordinate_hint.h"
#include "app/window/error_reporter.h"
#include "app/window/form1.h"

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
        const PlaceLineTexts place = SplitPlaceLine(Luoghi->currentText());
        if (place.Blank) return;
        if (place.Latitude == Edit1->text() && place.Longitude == Edit2->text()) return;
        // Both texts first, then one refresh: never a site of two places.
        {
            const QSignalBlocker quietLatitude(Edit1);
            const QSignalBlocker quietLongitude(Edit2);
            Edit1->setText(place.Latitude);
            Edit2->setText(place.Longitude);
        }
        if (!TakeSiteFromFields()) return;
        CommitFields();
        Refresh();
    });
}

void TForm1::CommitFields()
{
    if (!CheckCoordinateText(Coordinate::Latitude, Edit1->text())) siteTexts_.Latitude = Edit1->text();
    if (!CheckCoordinateText(Coordinate::Longitude, Edit2->text())) siteTexts_.Longitude = Edit2->text();
}

bool TForm1::TakeSiteFromFields()
{
    const std::optional<CoordinateProblem> latitude = CheckCoordinateText(Coordinate::Latitude, Edit1->text());
    const std::optional<CoordinateProblem> longitude = CheckCoordinateText(Coordinate::Longitude, Edit2->text());
    MarkCoordinateField(Edit1, latitude.has_value());
    MarkCoordinateField(Edit2, longitude.has_value());
    // Decimal degrees are shown as degrees:minutes:seconds, in the form of the
    // design's texts; what is wrong is said in red below them.
    QStringList conversions;
    const auto converted = [&conversions](Coordinate which, const QString& text) {
        if (const std::optional<double> degrees = DecimalDegrees(text))
            conversions << DecimalConversionLine(which, text, DegreesMinutesSeconds(*degrees));
    };
    if (!latitude) converted(Coordinate::Latitude, Edit1->text());
    if (!longitude) converted(Coordinate::Longitude, Edit2->text());
    CoordinateConversion->SetCaption(conversions.join(QLatin1String("\r\n")));
    CoordinateConversion->setVisible(!conversions.isEmpty());

    if (!latitude && !longitude) almanac_.site = SiteFromTexts(Edit1->text(), Edit2->text());
    QStringList hint;
    if (latitude) hint << CoordinateHintLine(Coordinate::Latitude, *latitude);
    if (longitude) hint << CoordinateHintLine(Coordinate::Longitude, *longitude);
    // The pages stay on the last valid site: every page says which.
    const QString shown = ShownSiteText(almanac_.site);
    if (!hint.isEmpty()) hint << shown;
    CoordinateHint->SetCaption(hint.join(QLatin1String("\r\n")));
    CoordinateHint->move(CoordinateHint->x(), conversions.isEmpty() ? CoordinateConversion->y()
                                                                    : CoordinateConversion->geometry().bottom() + 1);
    CoordinateHint->setVisible(!hint.isEmpty());
    ShownSite->SetCaption(shown);
    ShownSite->setVisible(!hint.isEmpty());
    Edit1->setAccessibleDescription(latitude ? CoordinateHintLine(Coordinate::Latitude, *latitude) : QString());
    Edit2->setAccessibleDescription(longitude ? CoordinateHintLine(Coordinate::Longitude, *longitude) : QString());
    ShowMatchingPlace();
    if (latitude || longitude) return false;
    UseZoneOfSite();
    return true;
}

void TForm1::ShowMatchingPlace()
{
    const auto matches = [this](int index) {
        const PlaceLineTexts place = SplitPlaceLine(Luoghi->itemText(index));
        return !place.Blank && place.Latitude == Edit1->text() && place.Longitude == Edit2->text();
    };
    // The place chosen stays shown while the fields hold its texts, also when
    // another line of the list has the same ones.
    if (Luoghi->currentIndex() >= 0 && matches(Luoghi->currentIndex())) return;
    int found = -1;
    for (int i = 0; i < Luoghi->count() && found < 0; ++i)
        if (matches(i)) found = i;
    Luoghi->setCurrentIndex(found);
}

void TForm1::LoadSettings()
{
    const std::optional<SettingsTexts> texts = ReadSettings(files_.settingsFile);
    if (!texts) return;
    SetHourNotices(texts->HourNotices);
    siteTexts_.Zone = texts->Zone;
    ShowZoneChoice();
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
    const QSignalBlocker quietLatitude(Edit1);
    const QSignalBlocker quietLongitude(Edit2);
    Edit1->setText(texts->Latitude);
    Edit2->setText(texts->Longitude);
    siteTexts_.Latitude = texts->Latitude;
    siteTexts_.Longitude = texts->Longitude;
}

}  // namespace veltrano

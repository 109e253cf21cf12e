#pragma once

#include <optional>

#include <QStringList>

#include "app/engine/time/zone_choice.h"
#include "app/window/pages/design_page.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace veltrano {

class BevelFrame;
class CaptionLabel;
class GradientStrip;
class HyperlinkLabel;
class PlacesBox;
class RectangleShape;
class TiledPicture;

// The page "Settaggio coordinate": the site's latitude and longitude, the
// list of places, the zone of the clock times, the link to the guide and the
// usage note. Under the coordinates' frame: a text of decimal degrees
// converted, and why a typed text names no place on Earth.
class SettingsPage : public DesignPage {
public:
    // The link opens the guide's page given.
    SettingsPage(QTabWidget* tabs, const QString& guidePage);

    // The places of the list, sorted as the system sorts names; none chosen.
    void ShowPlaces(QStringList places);
    // The zone chooser shows the choice; a zone this system does not list is
    // shown as saved.
    void ShowZoneChoice(const ZoneChoice& choice);
    // What the chooser holds, when it names a zone of the list.
    std::optional<ZoneChoice> ZoneChosen() const;

    TiledPicture* TileImage4 = nullptr;
    RectangleShape* Shape3 = nullptr;
    QLabel* Image1 = nullptr;
    BevelFrame* Bevel3 = nullptr;
    CaptionLabel* Label3 = nullptr;
    CaptionLabel* Label4 = nullptr;
    CaptionLabel* Label5 = nullptr;
    CaptionLabel* Label6 = nullptr;
    CaptionLabel* Label7 = nullptr;
    CaptionLabel* Label1 = nullptr;
    GradientStrip* GradientSettings = nullptr;
    CaptionLabel* Label31 = nullptr;
    HyperlinkLabel* AuthorLink = nullptr;
    CaptionLabel* Label32 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    PlacesBox* Luoghi = nullptr;
    CaptionLabel* CoordinateConversion = nullptr;
    CaptionLabel* CoordinateHint = nullptr;
    // The zone of the clock times: the place's, the computer's or any of the
    // database, searched by typing.
    CaptionLabel* FusoCaption = nullptr;
    QComboBox* Fuso = nullptr;

private:
    void CreatePlacesBox();
    void CreateZoneChooser();
};

}  // namespace veltrano

// The zone of the clock times: the zone of the site as chosen on the
// coordinates page, and where the window names it. A place of the list
// is shown in its own zone, coordinates typed by hand in the computer's,
// unless the user chose the computer's or another zone of the database.

#include "app/engine/text/angle_text.h"
#include "app/window/form1.h"
#include "app/window/pages/calendar_page.h"
#include "app/window/pages/settings_page.h"
#include "app/window/services/error_reporter.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/places_box.h"

namespace veltrano {

void TForm1::FusoChange()
{
    RunHandler([this] {
        const std::optional<ZoneChoice> chosen = Settings->ZoneChosen();
        // No zone of the list: the choice stays.
        if (!chosen) return Settings->ShowZoneChoice(siteTexts_.Zone);
        siteTexts_.Zone = *chosen;
        UseZoneOfSite();
        Refresh();
    });
}

void TForm1::UseZoneOfSite()
{
    // The place whose texts the fields hold, when there is one.
    QString placeName;
    QString placeZone;
    if (Settings->Luoghi->currentIndex() >= 0) {
        const QString line = Settings->Luoghi->currentText();
        placeName = PlaceName(line);
        placeZone = SplitPlaceLine(line).Zone;
    }
    chosenZone_.Use(ResolveZone(siteTexts_.Zone, placeName, placeZone));

    const QString note = ZoneNote(chosenZone_);
    Calendar->ZoneShown->SetCaption(note);
    Calendar->ZoneShown->setVisible(!note.isEmpty());
    // A zone that cannot be read is told once; the page keeps saying it.
    if (!unknownZoneSaid_ && !UnknownZoneText(chosenZone_).isEmpty()) {
        unknownZoneSaid_ = true;
        if (errorReporter_) errorReporter_->ShowWarning(note + u'.');
    }
}

}  // namespace veltrano

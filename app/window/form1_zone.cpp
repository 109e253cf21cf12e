// The zone of the clock times: the chooser of the coordinates page, the zone
// of the site as chosen, and where the window names it. A place of the list
// is shown in its own zone, coordinates typed by hand in the computer's,
// unless the user chose the computer's or another zone of the database.

#include <algorithm>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeZone>

#include "app/engine/text/angle_text.h"
#include "app/window/caption_label.h"
#include "app/window/error_reporter.h"
#include "app/window/form1.h"

namespace veltrano {

namespace {

// The chooser's first two items; the zones of the database follow by name.
const QString PlaceZoneItem = QStringLiteral("Fuso del luogo");
const QString ComputerZoneItem = QStringLiteral("Fuso del computer");
constexpr int FirstNamedZone = 2;

}  // namespace

void TForm1::CreateZoneChooser()
{
    QWidget* page = TabSheet5;
    FusoCaption = new CaptionLabel(QStringLiteral("Fuso orario"), page);
    FusoCaption->setObjectName(QStringLiteral("FusoCaption"));
    FusoCaption->setGeometry(112, 153, 70, 13);
    FusoCaption->SetTextColor(Qt::white);
    FusoCaption->SetTransparent();
    QFont bold = font();  // the window's, as the other captions of the frame
    bold.setBold(true);
    FusoCaption->setFont(bold);

    // Typing searches the list: any part of a zone's name, in any case.
    Fuso = new QComboBox(page);
    Fuso->setObjectName(QStringLiteral("Fuso"));
    Fuso->setGeometry(192, 150, 281, 21);
    Fuso->setEditable(true);
    Fuso->setInsertPolicy(QComboBox::NoInsert);
    Fuso->setMaxVisibleItems(12);
    QStringList zones{PlaceZoneItem, ComputerZoneItem};
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) zones << QString::fromUtf8(id);
    std::sort(zones.begin() + FirstNamedZone, zones.end());
    Fuso->addItems(zones);
    Fuso->completer()->setFilterMode(Qt::MatchContains);
    Fuso->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    Fuso->completer()->setCompletionMode(QCompleter::PopupCompletion);
    Fuso->setStyleSheet(QStringLiteral("QComboBox, QComboBox QLineEdit, QComboBox QAbstractItemView"
                                       " { background: #000000; color: #00FF00;"
                                       " selection-background-color: #000080; selection-color: #00FF00; }"));
    Fuso->setToolTip(QStringLiteral("Il fuso orario delle ore mostrate: quello del luogo scelto dall'elenco, "
                                    "quello del computer, o un altro, cercato scrivendone una parte del nome"));
    Fuso->setAccessibleName(QStringLiteral("Fuso orario"));

    // Under the calendar, in the page's colours: shown only for a zone
    // other than the computer's.
    ZoneShown = new CaptionLabel(QString(), TabSheet1);
    ZoneShown->setObjectName(QStringLiteral("ZoneShown"));
    ZoneShown->setGeometry(MonthCalendar1->x(), MonthCalendar1->geometry().bottom() + 4, MonthCalendar1->width(), 13);
    ZoneShown->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ZoneShown->SetTextColor(Qt::white);
    ZoneShown->SetTransparent();
    ZoneShown->SetAutoSize(false);
    ZoneShown->hide();
}

void TForm1::ShowZoneChoice()
{
    const QSignalBlocker quiet(Fuso);
    switch (siteTexts_.Zone.kind) {
    case ZoneChoice::Kind::Place: Fuso->setCurrentIndex(0); return;
    case ZoneChoice::Kind::System: Fuso->setCurrentIndex(1); return;
    case ZoneChoice::Kind::Named: break;
    }
    // A zone this system does not list is shown as saved.
    const int index = Fuso->findText(siteTexts_.Zone.name);
    if (index >= 0) Fuso->setCurrentIndex(index);
    else Fuso->setEditText(siteTexts_.Zone.name);
}

void TForm1::FusoChange()
{
    RunHandler([this] {
        const int index = Fuso->currentIndex();
        const QString text = Fuso->currentText();
        if (text == PlaceZoneItem || index == 0) siteTexts_.Zone = {};
        else if (text == ComputerZoneItem || index == 1) siteTexts_.Zone = {ZoneChoice::Kind::System, {}};
        else if (Fuso->findText(text) >= FirstNamedZone) siteTexts_.Zone = {ZoneChoice::Kind::Named, text};
        else return ShowZoneChoice();  // no zone of the list: the choice stays
        UseZoneOfSite();
        Refresh();
    });
}

void TForm1::UseZoneOfSite()
{
    // The place whose texts the fields hold, when there is one.
    QString placeName;
    QString placeZone;
    if (Luoghi->currentIndex() >= 0) {
        const QString line = Luoghi->currentText();
        placeName = PlaceName(line);
        placeZone = SplitPlaceLine(line).Zone;
    }
    chosenZone_.Use(ResolveZone(siteTexts_.Zone, placeName, placeZone));

    const QString note = ZoneNote(chosenZone_);
    ZoneShown->SetCaption(note);
    ZoneShown->setVisible(!note.isEmpty());
    // A zone that cannot be read is told once; the page keeps saying it.
    if (!unknownZoneSaid_ && !UnknownZoneText(chosenZone_).isEmpty()) {
        unknownZoneSaid_ = true;
        if (errorReporter_) errorReporter_->ShowWarning(note + u'.');
    }
}

}  // namespace veltrano

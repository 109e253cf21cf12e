#include "app/window/pages/settings_page.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimeZone>

#include "app/engine/text/site_text.h"
#include "app/window/pages/coordinate_hint.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/design_fonts.h"
#include "app/window/widgets/gradient_strip.h"
#include "app/window/widgets/hyperlink_label.h"
#include "app/window/widgets/outline.h"
#include "app/window/widgets/places_box.h"
#include "app/window/widgets/shapes.h"
#include "app/window/widgets/tiled_picture.h"

namespace veltrano {
namespace {

using namespace colors;

// The usage note of the page, five lines.
const QString UsageNote = QString::fromUtf8(
    "NOTE PER L'USO: scegliere un giorno dal calendario e visionare la tabella \r\n"
    "delle corrispondenze planetarie. Verranno automaticamente calcolate tutte le ore magiche \r\n"
    "della settimana dove \xC3\xA8 presente il giorno prescelto. \r\n"
    "E' consigliabile effettuare l'operazione magica, o il rito, nel giorno d'appartenenza\r\n"
    "al pianeta pi\xC3\xB9 consono allo scopo.");

// The zone chooser's first two items; the zones of the database follow by name.
const QString PlaceZoneItem = QStringLiteral("Fuso del luogo");
const QString ComputerZoneItem = QStringLiteral("Fuso del computer");
constexpr int FirstNamedZone = 2;

// The places list's items are 13 pixels high.
class PlaceItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

// The list keeps its items in alphabetical order, as the system sorts them.
// A no-break space inside a name sorts as the space it shows.
void SortLikeTheSystem(QStringList& items)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto key = [](QString text) { return text.replace(QChar::Nbsp, QLatin1Char(' ')); };
    std::stable_sort(items.begin(), items.end(), [&](const QString& a, const QString& b) {
        return collator.compare(key(a), key(b)) < 0;
    });
}

}  // namespace

SettingsPage::SettingsPage(QTabWidget* tabs, const QString& guidePage)
    : DesignPage(tabs, "TabSheet5", QStringLiteral("Settaggio coordinate"))
{
    QWidget* page = this;
    TileImage4 = AddBackground(page, "TileImage4", "sky_coordinate");
    Shape3 = AddShape(page, "Shape3", {0, 184, 617, 161}, Black, Black);

    Image1 = new QLabel(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    QPixmap emblem = DesignPicture("emblem", devicePixelRatioF() > 1);
    if (devicePixelRatioF() > 1) emblem.setDevicePixelRatio(2);
    Image1->setPixmap(emblem);
    Image1->setGeometry(QRect(QPoint(16, 200), emblem.deviceIndependentSize().toSize()));

    Bevel3 = new BevelFrame(page);
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    Bevel3->setGeometry(112, 40, 377, 89);

    const auto caption = [page](const char* name, QRect bounds, const char* text, QColor color) {
        CaptionLabel* label = AddLabel(page, name, bounds, QString::fromUtf8(text), color, std::nullopt);
        label->setFont(SansSerifFont(DefaultFontPixels, true));
        return label;
    };
    Label3 = caption("Label3", {128, 59, 57, 13}, "Latitudine", White);
    Label4 = caption("Label4", {120, 99, 67, 13}, "Longitudine", White);
    Label5 = caption("Label5", {264, 99, 9, 13}, "E", White);
    Label6 = caption("Label6", {264, 59, 10, 13}, "N", White);
    Label7 = AddLabel(page, "Label7", {296, 59, 181, 13}, QStringLiteral("(nella forma: GRADI:PRIMI:SECONDI)"),
                      Silver, std::nullopt);
    Label1 = AddLabel(page, "Label1", {120, 32, 55, 13}, QStringLiteral(" Locazione "),
                      QApplication::palette("QMenu").color(QPalette::Window), Black);
    GradientSettings = AddGradient(page, "GradientSettings", {0, 176, 617, 17}, Blue, Black, false);

    Label31 = AddLabel(page, "Label31", {264, 224, 70, 21}, QStringLiteral("Veltrano"), Yellow, std::nullopt);
    Label31->setFont(SerifFont(19));
    AuthorLink = new HyperlinkLabel(QStringLiteral("Guida all'uso"), QUrl::fromLocalFile(guidePage), page);
    AuthorLink->setObjectName(QStringLiteral("AuthorLink"));
    AuthorLink->setGeometry(344, 232, 74, 13);
    AuthorLink->SetBackground(Black);
    AuthorLink->setToolTip(AuthorLink->Address().toLocalFile());
    AuthorLink->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, Enter opens it
    Label32 = AddLabel(page, "Label32", {169, 272, 424, 65}, UsageNote, Silver, std::nullopt, Sizing::ToCaption,
                       Qt::AlignRight);

    const auto edit = [page](const char* name, QRect bounds, const QString& text) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(bounds);
        SetColors(box, Black, Lime);
        box->setText(text);
        return box;
    };
    Edit1 = edit("Edit1", {192, 56, 65, 21}, DesignLatitudeText.toString());
    Edit2 = edit("Edit2", {192, 96, 65, 21}, DesignLongitudeText.toString());
    // A red frame as well as the red text: an emptied field shows it too.
    for (QLineEdit* field : {Edit1, Edit2})
        new Outline(field, Red, [field] { return field->palette().color(QPalette::Text) == InvalidTextColor(); });

    CreatePlacesBox();

    // Under the frame of the fields, on black as the panel below: decimal
    // degrees converted, in the format hint's silver, and, in red, why a text
    // names no place (moved below the conversions). Each shown only while
    // there is something to say.
    CoordinateConversion = AddLabel(page, "CoordinateConversion", {112, 134, 377, 13}, QString(), Silver, Black);
    CoordinateConversion->hide();
    CoordinateHint = AddLabel(page, "CoordinateHint", {112, 134, 377, 13}, QString(), Red, Black);
    CoordinateHint->hide();

    CreateZoneChooser();

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Luoghi);
    setTabOrder(Luoghi, Fuso);
    setTabOrder(Fuso, AuthorLink);

    Edit1->setAccessibleName(QStringLiteral("Latitudine (GRADI:PRIMI:SECONDI, nord positiva)"));
    Edit2->setAccessibleName(QStringLiteral("Longitudine (GRADI:PRIMI:SECONDI, est positiva)"));
    Luoghi->setAccessibleName(QStringLiteral("Luoghi"));
    AuthorLink->setAccessibleName(QStringLiteral("Guida all'uso"));
}

void SettingsPage::CreatePlacesBox()
{
    Luoghi = new PlacesBox(this);
    Luoghi->setObjectName(QStringLiteral("Luoghi"));
    Luoghi->setGeometry(344, 96, 129, 21);
    Luoghi->setEditable(false);
    SetColors(Luoghi, Black, Lime, true);
    // The style's focus does not show on black: a lime frame does.
    Outline::ForFocus(Luoghi, Lime);
    Luoghi->setItemDelegate(new PlaceItemDelegate(Luoghi));
    // A list that drops below the box, eight items at a time, in the box's
    // colours (a style sheet on the box would otherwise leave the list white).
    // Its scroll bar tells that the list goes on: black, with a lime slider
    // and lime arrows.
    Luoghi->setStyleSheet(QStringLiteral(
        "QComboBox { combobox-popup: 0; }"
        "QComboBox QAbstractItemView { background: #000000; color: #00FF00;"
        " selection-background-color: #000080; selection-color: #00FF00; }"
        "QComboBox QScrollBar:vertical { background: #000000; width: 13px; margin: 13px 0;"
        " border-left: 1px solid #00FF00; }"
        "QComboBox QScrollBar::handle:vertical { background: #00FF00; min-height: 12px; margin: 1px 2px; }"
        "QComboBox QScrollBar::add-page:vertical, QComboBox QScrollBar::sub-page:vertical { background: #000000; }"
        "QComboBox QScrollBar::sub-line:vertical { subcontrol-origin: margin; subcontrol-position: top;"
        " height: 13px; background: #000000; border-left: 1px solid #00FF00; border-bottom: 1px solid #00FF00; }"
        "QComboBox QScrollBar::add-line:vertical { subcontrol-origin: margin; subcontrol-position: bottom;"
        " height: 13px; background: #000000; border-left: 1px solid #00FF00; border-top: 1px solid #00FF00; }"
        "QComboBox QScrollBar::up-arrow:vertical { width: 0; height: 0; border-style: solid;"
        " border-width: 0 4px 5px 4px; border-color: transparent transparent #00FF00 transparent; }"
        "QComboBox QScrollBar::down-arrow:vertical { width: 0; height: 0; border-style: solid;"
        " border-width: 5px 4px 0 4px; border-color: #00FF00 transparent transparent transparent; }"));
    Luoghi->setMaxVisibleItems(8);
    Luoghi->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Luoghi->view()->setTextElideMode(Qt::ElideNone);
    SetColors(Luoghi->view(), Black, Lime);
}

void SettingsPage::CreateZoneChooser()
{
    FusoCaption = new CaptionLabel(QStringLiteral("Fuso orario"), this);
    FusoCaption->setObjectName(QStringLiteral("FusoCaption"));
    FusoCaption->setGeometry(112, 153, 70, 13);
    FusoCaption->SetTextColor(Qt::white);
    FusoCaption->SetTransparent();
    QFont bold = font();  // the window's, as the other captions of the frame
    bold.setBold(true);
    FusoCaption->setFont(bold);

    // Typing searches the list: any part of a zone's name, in any case.
    Fuso = new QComboBox(this);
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
}

void SettingsPage::ShowPlaces(QStringList places)
{
    Luoghi->clear();
    SortLikeTheSystem(places);
    Luoghi->addItems(places);
    Luoghi->setCurrentIndex(-1);  // nothing chosen yet
    // The dropped list is wide enough for its longest line.
    QAbstractItemView* list = Luoghi->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() + 4);
}

void SettingsPage::ShowZoneChoice(const ZoneChoice& choice)
{
    const QSignalBlocker quiet(Fuso);
    switch (choice.kind) {
    case ZoneChoice::Kind::Place: Fuso->setCurrentIndex(0); return;
    case ZoneChoice::Kind::System: Fuso->setCurrentIndex(1); return;
    case ZoneChoice::Kind::Named: break;
    }
    const int index = Fuso->findText(choice.name);
    if (index >= 0) Fuso->setCurrentIndex(index);
    else Fuso->setEditText(choice.name);
}

std::optional<ZoneChoice> SettingsPage::ZoneChosen() const
{
    const int index = Fuso->currentIndex();
    const QString text = Fuso->currentText();
    if (text == PlaceZoneItem || index == 0) return ZoneChoice{};
    if (text == ComputerZoneItem || index == 1) return ZoneChoice{ZoneChoice::Kind::System, {}};
    if (Fuso->findText(text) >= FirstNamedZone) return ZoneChoice{ZoneChoice::Kind::Named, text};
    return std::nullopt;
}

}  // namespace veltrano

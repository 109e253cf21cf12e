// The window's design: every control with its name, place, size, texts and
// looks, in creation order (a later control is drawn over an earlier one).

#include <algorithm>
#include <iterator>
#include <optional>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QMenu>
#include <QToolButton>

#include "app/engine/almanac/almanac_range.h"
#include "app/engine/text/site_text.h"
#include "app/engine/text/value_table.h"
#include "app/window/caption_label.h"
#include "app/window/coordinate_hint.h"
#include "app/window/design_fonts.h"
#include "app/window/flat_tab_style.h"
#include "app/window/form1.h"
#include "app/window/gradient_strip.h"
#include "app/window/hyperlink_label.h"
#include "app/window/outline.h"
#include "app/window/shapes.h"
#include "app/window/string_grid.h"
#include "app/window/tiled_picture.h"
#include "mooncomp/tmoon.h"

namespace veltrano {
namespace {

// Builds the window's whole widget tree in code. CreateDesign sets up the frame, the tab widget
// and five empty pages, then calls one method per page, and those methods fill the form's control
// pointers, largely through the small Add helpers. Each helper gives the new widget its page as Qt
// parent, so the page owns it, and siblings stack in the order they are made. Order therefore
// carries meaning throughout: backgrounds come first, palettes and ranges are set before the
// functions that read them, and tab order is fixed once both widgets of a pair exist.
const QColor Black(0x00, 0x00, 0x00);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Aqua(0x00, 0xFF, 0xFF);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Lime(0x00, 0xFF, 0x00);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Teal(0x00, 0x80, 0x80);
const QColor Olive(0x80, 0x80, 0x00);
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Grey(0x80, 0x80, 0x80);
const QColor DimYellow(0xAA, 0xAA, 0x00);
const QColor DimAqua(0x00, 0xAA, 0xAA);
const QColor DeepBlue(0x00, 0x00, 0xA0);

// The tab widget covers this whole area. PageSize below is 8 pixels narrower and 31 lower, the
// room left to the tab row and the frame, so the two sizes have to change together. The
// coordinates on the pages are absolute and do not follow.
constexpr QSize ClientSize(622, 373);
constexpr QPoint DesignPosition(229, 185);
constexpr QSize PageSize(614, 342);
constexpr int DefaultFontPixels = 11;

// Kept as constants because the caption and its value show the same hint.
const QString PerihelionHint = QStringLiteral("Minima distanza tra la Terra e il Sole");
const QString ApogeeHint = QStringLiteral("Massima distanza tra la Luna e la Terra");

// The usage note of the coordinates page, five lines.
const QString UsageNote = QString::fromUtf8(
    "NOTE PER L'USO: scegliere un giorno dal calendario e visionare la tabella \r\n"
    "delle corrispondenze planetarie. Verranno automaticamente calcolate tutte le ore magiche \r\n"
    "della settimana dove \xC3\xA8 presente il giorno prescelto. \r\n"
    "E' consigliabile effettuare l'operazione magica, o il rito, nel giorno d'appartenenza\r\n"
    "al pianeta pi\xC3\xB9 consono allo scopo.");

// ToCaption makes AddLabel switch automatic sizing on, so the width in the design's rectangle is
// just a starting one. Fixed switches it off and keeps the rectangle, which centred texts need in
// order to stay centred on a given place whatever their length.
enum class Sizing { ToCaption, Fixed };

// A label; without a background colour it is transparent.
CaptionLabel* AddLabel(QWidget* page, const char* name, QRect bounds, const QString& caption, QColor text,
                       std::optional<QColor> background, Sizing sizing = Sizing::ToCaption,
                       Qt::Alignment alignment = Qt::AlignLeft)
{
    // The label is created empty and gets its caption last, when bounds, alignment, colours and
    // sizing are already in place. The page is its parent and deletes it.
    auto* label = new CaptionLabel(QString(), page);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    label->setAlignment(alignment | Qt::AlignTop);
    label->SetTextColor(text);
    if (background) label->SetBackground(*background);
    else label->SetTransparent();
    label->SetAutoSize(sizing == Sizing::ToCaption);
    label->SetCaption(caption);
    return label;
}

// A label of the seasons page: serif, transparent.
CaptionLabel* AddSeasonLabel(QWidget* page, const char* name, QRect bounds, const QString& caption, QColor text,
                             Sizing sizing)
{
    // The sizing also picks the alignment. The season values are Fixed, so they are centred in
    // their 313 pixels; the season names are ToCaption and start at the left edge.
    CaptionLabel* label = AddLabel(page, name, bounds, caption, text, std::nullopt, sizing,
                                   sizing == Sizing::Fixed ? Qt::AlignHCenter : Qt::AlignLeft);
    label->setFont(SerifFont(21));
    return label;
}

// A picture of the window: "name.png" drawn at the design's size, and
// "name@2x.png" drawn at twice it for screens of twice the density.
QPixmap DesignPicture(const char* name, bool sharp)
{
    return QPixmap(QStringLiteral(":/window/%1%2.png").arg(QLatin1String(name), sharp ? "@2x" : ""));
}

// Hands the tile both densities of one picture. It is the first call on every page, so that
// whatever is created later lies over the background. No geometry is set here, unlike in the other
// helpers.
TiledPicture* AddBackground(QWidget* page, const char* name, const char* picture)
{
    auto* tile = new TiledPicture(DesignPicture(picture, false), page);
    tile->SetSharpPicture(DesignPicture(picture, true));
    tile->setObjectName(QLatin1String(name));
    return tile;
}

// Mind the order of the colours: the fill comes before the outline. The black panels pass the same
// colour for both.
RectangleShape* AddShape(QWidget* page, const char* name, QRect bounds, QColor fill, QColor outline)
{
    auto* shape = new RectangleShape(fill, outline, page);
    shape->setObjectName(QLatin1String(name));
    shape->setGeometry(bounds);
    return shape;
}

// The flag lets one pair of colours serve two opposite edges: the calendar page passes DeepBlue
// and Black to both its strips, unreversed above the black panel and reversed below it.
GradientStrip* AddGradient(QWidget* page, const char* name, QRect bounds, QColor top, QColor bottom,
                           bool reversed)
{
    auto* strip = new GradientStrip(top, bottom, reversed, page);
    strip->setObjectName(QLatin1String(name));
    strip->setGeometry(bounds);
    return strip;
}

// The colours of an edit field; a drop-down list's button takes them too.
void SetColors(QWidget* widget, QColor background, QColor text, bool button = false)
{
    // Works on a copy of the widget's own palette, so the roles not named here keep their colours.
    // Setting a role without a group changes the active, inactive and disabled states alike.
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    if (button) {
        p.setColor(QPalette::Button, background);
        p.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(p);
}

// An arrow of the calendar's header: a white triangle, drawn for each pixel
// ratio so that it stays sharp on dense screens.
QIcon HeaderArrow(bool pointsLeft)
{
    // One icon collects three pixmaps of 16, 32 and 48 pixels a side, and Qt picks among them by
    // the density of the screen it draws on.
    QIcon icon;
    for (int ratio : {1, 2, 3}) {
        QPixmap arrow(QSize(16, 16) * ratio);
        // With the ratio set on the pixmap, the painter's coordinates run from 0 to 16 in every
        // pass, so the same triangle serves all three sizes. Set after painting, it would leave
        // the larger pixmaps with a small arrow in one corner.
        arrow.setDevicePixelRatio(ratio);
        arrow.fill(Qt::transparent);
        QPainter painter(&arrow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(White);
        // The two arrows mirror each other about x = 8: the tip at 4 becomes 12 and the base at 11
        // becomes 5. Vertically the triangle runs from 3 to 13, centred on 8.
        const qreal tip = pointsLeft ? 4 : 12, base = pointsLeft ? 11 : 5;
        painter.drawPolygon(QPolygonF({QPointF(tip, 8), QPointF(base, 3), QPointF(base, 13)}));
        // The painter must let go of the pixmap before the icon takes its copy. Left to its
        // destructor, it would still be active during addPixmap.
        painter.end();
        icon.addPixmap(arrow);
    }
    return icon;
}

// The places list's items are 13 pixels high.
class PlaceItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The width still comes from the text and the style; just the height is fixed. With eight
    // items shown at a time, the open list needs 8 x 13 = 104 pixels for them.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

// The days the calendar shows before the first or after the last day that
// can be computed (the end of March 9999 and the week around 1 January 1)
// cannot be chosen: they look so.
void GreyDaysOutOfRange(QCalendarWidget* calendar)
{
    // The grey is read from the calendar's palette and the dates from its range, so both must be
    // set before this runs. A later change of either would leave the old formats standing.
    QTextCharFormat disabled;
    disabled.setForeground(calendar->palette().color(QPalette::Disabled, QPalette::Text));
    constexpr int ShownAround = 42;  // a page of the calendar holds six weeks
    // Counting starts at 1 because the first and last days themselves can be chosen. With n = 1
    // the days next to the limits are greyed, with n = 42 those six weeks beyond them, which
    // covers any page that shows a limit.
    for (int n = 1; n <= ShownAround; ++n) {
        calendar->setDateTextFormat(calendar->maximumDate().addDays(n), disabled);
        calendar->setDateTextFormat(calendar->minimumDate().addDays(-n), disabled);
    }
}

// The month menu opens on the month shown, not on January.
void HighlightShownMonth(QCalendarWidget* calendar)
{
    // The button is found by the object name Qt gives it inside the calendar. If a calendar has no
    // such button, or the button has no menu, the function does nothing and the menu opens as Qt
    // has it.
    auto* button = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QMenu* menu = button ? button->menu() : nullptr;
    if (!menu) return;
    // The signal comes each time the menu is about to open, so the month is looked up then and not
    // fixed at creation. The calendar is the connection's context, which ends the connection when
    // the calendar is destroyed.
    QObject::connect(menu, &QMenu::aboutToShow, calendar, [calendar, menu] {
        // Each action carries its month number as data, compared here with monthShown(), which
        // runs from 1 to 12: with October shown, the action holding 10 becomes the active one.
        for (QAction* month : menu->actions())
            if (month->data().toInt() == calendar->monthShown()) menu->setActiveAction(month);
    });
}

// Tab goes through the calendar's arrows, month menu, year and days in the
// order they are seen, and each shows by a white frame when it has the focus.
void ReachEveryCalendarControl(QCalendarWidget* calendar)
{
    // The order of this array is the tab order. The names are those Qt gives to the calendar's
    // inner widgets, and findChild returns null for one it does not find.
    QWidget* const controls[] = {
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")),
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")),
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton")),
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")),
        calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")),
    };
    // All five are checked before any is touched, so the calendar is either changed as a whole or
    // left as it was, never with half a tab chain.
    for (QWidget* control : controls)
        if (!control) return;  // another layout of the calendar: its own order stands
    for (QWidget* control : controls) {
        // StrongFocus takes the focus both from Tab and from a click; without it a control could
        // stay out of the chain even though setTabOrder names it.
        control->setFocusPolicy(Qt::StrongFocus);
        Outline::ForFocus(control, White);
    }
    // Links neighbours pairwise, four links for five controls, starting from index 1 because each
    // step looks back at i - 1.
    for (std::size_t i = 1; i < std::size(controls); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

// The design's position, moved as little as needed for the whole window to
// lie on the screen it opens on (at a large scale the design's position
// would leave part of it off the screen); a screen smaller than the window
// gets its top-left corner.
QPoint OnItsScreen(QPoint position, QSize size)
{
    // screenAt gives null when the point lies on no screen, for example after a monitor was
    // removed. The primary screen then stands in, and with no screen at all the position is
    // returned unchanged.
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return position;
    const QRect area = screen->availableGeometry();
    // QRect's right() and bottom() are the last pixels inside, hence the + 1. On an area 1920 wide
    // starting at 0, x may be at most 1920 - 622 = 1298, so 229 stays; on one 480 high, y goes
    // from 185 to 480 - 373 = 107. Taking the maximum last lets the top-left corner win on a small
    // screen: 600 - 622 = -22 becomes 0.
    return {std::max(area.left(), std::min(position.x(), area.right() + 1 - size.width())),
            std::max(area.top(), std::min(position.y(), area.bottom() + 1 - size.height()))};
}

}  // namespace

// Has to run before anything uses the form's control pointers, since they are set here and in the
// methods it calls. files_ must be filled in earlier still, because the settings page reads the
// guide's path from it.
void TForm1::CreateDesign()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veltrano"));
    // CustomizeWindowHint drops the default title bar buttons, so just the listed ones appear.
    // There is none for maximising, in keeping with the fixed size set next.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    move(OnItsScreen(DesignPosition, ClientSize));
    // Child widgets inherit this font unless they set their own, as the season labels and some
    // texts of the settings page do.
    setFont(SansSerifFont(DefaultFontPixels));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(QRect(QPoint(0, 0), ClientSize));
    // setStyle does not take ownership, so the style is parented to the tab widget to be deleted
    // with it. A widget's style does not pass on to its children either, which is why the tab bar
    // is given the same one separately.
    auto* tabStyle = new FlatTabStyle;
    tabStyle->setParent(PageControl1);
    PageControl1->setStyle(tabStyle);
    PageControl1->tabBar()->setStyle(tabStyle);
    // Tabs keep the width of their captions and do not stretch to fill the row.
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->tabBar()->setDrawBase(false);

    // The page is created without a parent; addTab takes it over. A page that has not been shown
    // has not been laid out yet, so it is given its size here for the controls about to be placed
    // on it.
    auto addPage = [this](const char* name, const char* caption) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        page->resize(PageSize);  // what the page control gives every page
        PageControl1->addTab(page, QString::fromUtf8(caption));
        return page;
    };
    // Tabs stand in the order of these calls, not in that of the numbers: TabSheet4 is third and
    // TabSheet3 fourth. Code that needs a page should go by its pointer, as the setCurrentWidget
    // call below does.
    TabSheet1 = addPage("TabSheet1", "Calendario");
    TabSheet2 = addPage("TabSheet2", "Pianeti");
    TabSheet4 = addPage("TabSheet4", "Stagioni");
    TabSheet3 = addPage("TabSheet3", "Note");
    TabSheet5 = addPage("TabSheet5", "Settaggio coordinate");

    CreateCalendarPage();
    CreatePlanetsPage();
    CreateSeasonsPage();
    CreateNotesPage();
    CreateSettingsPage();
    // Without this the first page added would be the one shown; the window opens on the
    // coordinates.
    PageControl1->setCurrentWidget(TabSheet5);
}

// Lays out the moon, the day's values with their captions and the month calendar. The value labels
// start with sample texts such as "giorno" or "ora", while most captions come from the value table
// through captionOf.
void TForm1::CreateCalendarPage()
{
    QWidget* page = TabSheet1;
    TileImage1 = AddBackground(page, "TileImage1", "tile_calendario");
    Shape1 = AddShape(page, "Shape1", {0, 208, 617, 129}, Black, Black);

    Luna = new mooncomp::TMoon(page);
    Luna->setObjectName(QStringLiteral("Luna"));
    // The 64 pixel square matches the ms64 size set below. It spans y 248 to 311, so the phase
    // label at y 312 adjoins it, and the percentage label above shares its left edge and width.
    Luna->setGeometry(16, 248, 64, 64);
    Luna->SetAutoSize(true);
    Luna->SetMoonSize(mooncomp::ms64);
    Luna->SetRotation(mooncomp::rot_none);
    Luna->SetShowApollo11(false);
    Luna->SetMoonStyle(mooncomp::msColor);

    // Serves the percentage and the phase, whose texts vary in length: the fixed rectangle keeps
    // them centred on the moon's axis.
    const auto fixedCentred = [page](const char* name, QRect bounds, const char* caption) {
        return AddLabel(page, name, bounds, QString::fromUtf8(caption), Aqua, Black, Sizing::Fixed,
                        Qt::AlignHCenter);
    };
    const auto label = [page](const char* name, QRect bounds, const char* caption, QColor text) {
        return AddLabel(page, name, bounds, QString::fromUtf8(caption), text, Black);
    };
    // The caption of a value, as every output names it.
    const auto captionOf = [page](const char* name, QRect bounds, DayValue value, QColor text) {
        // The table's captions carry no colon, so it is added here. The seasons page uses them
        // bare, which is why SpeakValue checks for a closing colon before it joins a caption to
        // its value.
        return AddLabel(page, name, bounds, Caption(value) + u':', text, Black);
    };
    LabelPercentualeLuna = fixedCentred("LabelPercentualeLuna", {16, 224, 64, 13}, "%");
    // The accented letter is written as its two UTF-8 bytes. A hex escape runs on as long as hex
    // digits follow, and here the space ends it; a letter from a to f straight after it would be
    // swallowed.
    EtaLunare = label("EtaLunare", {160, 224, 51, 13}, "Et\xC3\xA0 lunare:", Yellow);
    lunanuova = label("lunanuova", {176, 256, 60, 13}, "Luna nuova:", Yellow);
    primoquarto = label("primoquarto", {176, 272, 62, 13}, "Primo quarto:", DimYellow);
    lunapiena = label("lunapiena", {176, 288, 56, 13}, "Luna piena:", Yellow);
    ultimoquarto = label("ultimoquarto", {176, 304, 65, 13}, "Ultimo quarto:", DimYellow);
    fase = fixedCentred("fase", {16, 312, 64, 13}, "fase");
    // Captions are in blue-green shades and their values in yellow ones, matched in brightness:
    // Aqua with Yellow, DimAqua with DimYellow for the two quarters, Teal with Olive for the
    // culminations and the night. A change to one colour of a pair needs the other changed too.
    Label8 = captionOf("Label8", {104, 256, 60, 13}, DayValue::NewMoon, Aqua);
    Label9 = captionOf("Label9", {104, 272, 62, 13}, DayValue::FirstQuarter, DimAqua);
    Label10 = captionOf("Label10", {104, 288, 56, 13}, DayValue::FullMoon, Aqua);
    Label11 = captionOf("Label11", {104, 304, 65, 13}, DayValue::LastQuarter, DimAqua);
    Label12 = captionOf("Label12", {104, 224, 51, 13}, DayValue::MoonAge, Aqua);
    Label13 = captionOf("Label13", {328, 208, 24, 13}, DayValue::SunRise, Aqua);
    Label14 = captionOf("Label14", {304, 240, 48, 13}, DayValue::SunSet, Aqua);
    albas = label("albas", {360, 208, 21, 13}, "Alba", Yellow);
    tramontos = label("tramontos", {360, 240, 45, 13}, "Tramonto", Yellow);
    Label15 = captionOf("Label15", {312, 264, 67, 13}, DayValue::DayLength, Aqua);
    Label16 = captionOf("Label16", {288, 280, 89, 13}, DayValue::DayHourLength, Aqua);
    DurataGiorno = label("DurataGiorno", {384, 264, 29, 13}, "giorno", Yellow);
    LabelOraMagica = label("LabelOraMagica", {384, 280, 15, 13}, "ora", Yellow);
    // The strips soften the edges of the black panel, which covers rows 208 to 336. The upper one
    // covers 192 to 208 and so overlaps the panel's first row; the lower one covers 324 to 340,
    // starting inside the panel and running past its end.
    GradientTop = AddGradient(page, "GradientTop", {0, 192, 617, 17}, DeepBlue, Black, false);
    GradientBottom = AddGradient(page, "GradientBottom", {0, 324, 617, 17}, DeepBlue, Black, true);
    Label24 = captionOf("Label24", {464, 288, 37, 13}, DayValue::Perihelion, Aqua);
    Label25 = captionOf("Label25", {464, 304, 40, 13}, DayValue::Apogee, Aqua);
    perielio = label("perielio", {512, 288, 33, 13}, "perielio", Yellow);
    apogeo = label("apogeo", {512, 304, 37, 13}, "Apogeo", Yellow);
    // Caption and value get the same hint, so it appears over either. The loop uses the pointers
    // at once and so has to follow the creation of both labels.
    for (CaptionLabel* hinted : {Label24, perielio}) hinted->setToolTip(PerihelionHint);
    for (CaptionLabel* hinted : {Label25, apogeo}) hinted->setToolTip(ApogeeHint);
    Label26 = captionOf("Label26", {312, 224, 40, 13}, DayValue::SunTransit, Teal);
    culmines = label("culmines", {360, 224, 37, 13}, "Culmine", Olive);
    Label27 = captionOf("Label27", {480, 232, 24, 13}, DayValue::MoonRise, Aqua);
    Label28 = captionOf("Label28", {464, 248, 40, 13}, DayValue::MoonTransit, Teal);
    Label29 = captionOf("Label29", {456, 264, 48, 13}, DayValue::MoonSet, Aqua);
    Albal = label("Albal", {512, 232, 21, 13}, "Alba", Yellow);
    Culminel = label("Culminel", {512, 248, 37, 13}, "Culmine", Olive);
    tramontol = label("tramontol", {512, 264, 45, 13}, "Tramonto", Yellow);
    Label33 = captionOf("Label33", {312, 296, 62, 13}, DayValue::NightLength, Teal);
    Label34 = captionOf("Label34", {280, 312, 99, 13}, DayValue::NightHourLength, Teal);
    duratanotte = label("duratanotte", {384, 296, 29, 13}, "giorno", Olive);
    labeloramagicanotte = label("labeloramagicanotte", {384, 312, 15, 13}, "ora", Olive);

    MonthCalendar1 = new QCalendarWidget(page);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGeometry(104, 16, 386, 153);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    MonthCalendar1->setGridVisible(false);
    MonthCalendar1->setDateRange(FirstAlmanacDate(), LastAlmanacDate());  // the days that can be computed
    // Black month, white days, a navy title (and selection), grey neighbours.
    QPalette p = MonthCalendar1->palette();
    // All three groups are set so that the calendar keeps its colours when the window loses the
    // focus. The grey for disabled text must come after this loop, which would otherwise turn it
    // white again.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Black);
        p.setColor(group, QPalette::AlternateBase, Black);
        p.setColor(group, QPalette::Window, Black);
        p.setColor(group, QPalette::Text, White);
        p.setColor(group, QPalette::Highlight, Navy);
        p.setColor(group, QPalette::HighlightedText, White);
    }
    p.setColor(QPalette::Disabled, QPalette::Text, Grey);
    MonthCalendar1->setPalette(p);
    QTextCharFormat dayName;
    // Qt shows Saturdays and Sundays in red by default. Giving all seven weekdays this format
    // makes them white like the rest; the greyed dates stay grey because a date's own format goes
    // over that of its weekday.
    dayName.setForeground(White);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        MonthCalendar1->setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), dayName);
    QTextCharFormat header;
    header.setForeground(Aqua);
    MonthCalendar1->setHeaderTextFormat(header);
    // The header in the design's palette: a navy title with white text and
    // arrows, and a month menu and year box in navy and black rather than the
    // desktop's light grey.
    MonthCalendar1->setStyleSheet(QStringLiteral(
        "QCalendarWidget QWidget#qt_calendar_navigationbar { background-color: #000080; }"
        "QCalendarWidget QToolButton { color: #FFFFFF; background-color: #000080; border: none;"
        " padding: 1px 3px; }"
        "QCalendarWidget QToolButton:hover, QCalendarWidget QToolButton:pressed { background-color: #0000FF; }"
        "QCalendarWidget QToolButton::menu-indicator { image: url(:/window/menu_arrow.png);"
        " subcontrol-origin: padding; subcontrol-position: bottom center; }"
        "QCalendarWidget QTableView { background-color: #000000; alternate-background-color: #000000;"
        " color: #FFFFFF; selection-background-color: #000080; selection-color: #FFFFFF; }"
        "QCalendarWidget QTableView:disabled { color: #808080; }"
        "QCalendarWidget QMenu { background-color: #000080; color: #FFFFFF; border: 1px solid #FFFFFF; }"
        "QCalendarWidget QMenu::item { padding: 2px 16px; }"
        "QCalendarWidget QMenu::item:selected { background-color: #0000FF; color: #FFFFFF; }"
        "QCalendarWidget QSpinBox { background-color: #000000; color: #FFFFFF; border: 1px solid #FFFFFF;"
        " selection-background-color: #0000FF; selection-color: #FFFFFF; }"));
    // After the style: a change of style gives the buttons the style's icons.
    if (auto* previous = MonthCalendar1->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setIcon(HeaderArrow(true));
    if (auto* next = MonthCalendar1->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setIcon(HeaderArrow(false));
    MonthCalendar1->setSelectedDate(QDate(2001, 10, 4));
    // The three helpers come last because they work on the finished calendar: its inner buttons,
    // its range and its palette.
    ReachEveryCalendarControl(MonthCalendar1);
    GreyDaysOutOfRange(MonthCalendar1);
    HighlightShownMonth(MonthCalendar1);
}

// Places two grids, one above the other with a thin line between them. Neither is filled here:
// both pass the drawing of a cell on to a method of the form.
void TForm1::CreatePlanetsPage()
{
    QWidget* page = TabSheet2;
    TileImage2 = AddBackground(page, "TileImage2", "tile_pianeti");
    Shape2 = AddShape(page, "Shape2", {32, 232, 553, 1}, Silver, Grey);

    Pianeti = new StringGrid(8, 25, 79, 17, {true, true, true, false}, page);
    Pianeti->setObjectName(QStringLiteral("Pianeti"));
    Pianeti->setGeometry(8, 16, 601, 216);
    Pianeti->SetColor(Black);
    Pianeti->SetFixedColor(QColor(0xA0, 0xA0, 0xA0));
    Pianeti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Pianeti->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab leaves the grids; the arrows move inside them.
    Pianeti->setTabKeyNavigation(false);
    // The handler captures the form, so the drawing method can use the form's state as well as the
    // cell it is given.
    Pianeti->SetOnDrawCell([this](QPainter& canvas, int column, int row, const QRect& rect) {
        PianetiDrawCell(canvas, column, row, rect);
    });

    Proprieta = new StringGrid(8, 4, 64, 17, {true, true, false, true}, page);
    Proprieta->setObjectName(QStringLiteral("Proprieta"));
    Proprieta->setGeometry(32, 256, 523, 76);
    Proprieta->SetColor(Black);
    Proprieta->SetFixedColor(QColor(0x30, 0x30, 0x30));
    Proprieta->setFont(SansSerifFont(DefaultFontPixels));
    QPalette p = Proprieta->palette();
    p.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    Proprieta->setPalette(p);
    // Unlike Pianeti, this grid has its default drawing turned off, which leaves the look of its
    // cells to ProprietaDrawCell, installed below.
    Proprieta->SetDefaultDrawing(false);
    Proprieta->setTabKeyNavigation(false);
    Proprieta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Proprieta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixes the direction of the columns: the grid would otherwise inherit a right-to-left layout
    // from the application and be mirrored.
    Proprieta->setLayoutDirection(Qt::LeftToRight);
    Proprieta->SetOnDrawCell([this](QPainter& canvas, int column, int row, const QRect& rect) {
        ProprietaDrawCell(canvas, column, row, rect);
    });
    setTabOrder(Pianeti, Proprieta);
}

// Fills four rows, 72 pixels apart, with the season's name on the left and its value on the right.
// The values start out showing the name as well. Since each text exists as two labels, a new value
// has to be set on both, or the black copy would show the old text behind the new one.
void TForm1::CreateSeasonsPage()
{
    QWidget* page = TabSheet4;
    TileImage3 = AddBackground(page, "TileImage3", "tile_stagioni");
    // Each text twice: a black copy one pixel up and left, under the coloured one.
    const auto season = [page](const char* name, QRect bounds, DayValue value, QColor text, Sizing sizing) {
        return AddSeasonLabel(page, name, bounds, Caption(value), text, sizing);
    };
    // The eight black labels are created before the eight coloured ones and so lie beneath them.
    // For example, primavera1 at (279, 47) lies under primavera at (280, 48), and both are 313 by
    // 23, so the centred texts stay exactly one pixel apart.
    inverno1 = season("inverno1", {279, 263, 313, 23}, DayValue::DecemberSolstice, Black, Sizing::Fixed);
    autunno1 = season("autunno1", {279, 191, 313, 23}, DayValue::SeptemberEquinox, Black, Sizing::Fixed);
    estate1 = season("estate1", {279, 119, 313, 23}, DayValue::JuneSolstice, Black, Sizing::Fixed);
    primavera1 = season("primavera1", {279, 47, 313, 23}, DayValue::MarchEquinox, Black, Sizing::Fixed);
    Label23 = season("Label23", {47, 263, 156, 23}, DayValue::DecemberSolstice, Black, Sizing::ToCaption);
    Label22 = season("Label22", {47, 191, 179, 23}, DayValue::SeptemberEquinox, Black, Sizing::ToCaption);
    Label21 = season("Label21", {47, 119, 144, 23}, DayValue::JuneSolstice, Black, Sizing::ToCaption);
    Label20 = season("Label20", {47, 47, 198, 23}, DayValue::MarchEquinox, Black, Sizing::ToCaption);
    Label2 = season("Label2", {48, 48, 198, 23}, DayValue::MarchEquinox, Lime, Sizing::ToCaption);
    Label17 = season("Label17", {48, 120, 144, 23}, DayValue::JuneSolstice, Red, Sizing::ToCaption);
    Label18 = season("Label18", {48, 192, 179, 23}, DayValue::SeptemberEquinox, Yellow, Sizing::ToCaption);
    Label19 = season("Label19", {48, 264, 156, 23}, DayValue::DecemberSolstice, White, Sizing::ToCaption);
    primavera = season("primavera", {280, 48, 313, 23}, DayValue::MarchEquinox, Lime, Sizing::Fixed);
    estate = season("estate", {280, 120, 313, 23}, DayValue::JuneSolstice, Red, Sizing::Fixed);
    autunno = season("autunno", {280, 192, 313, 23}, DayValue::SeptemberEquinox, Yellow, Sizing::Fixed);
    inverno = season("inverno", {280, 264, 313, 23}, DayValue::DecemberSolstice, White, Sizing::Fixed);
}

// Sets up a single text field over the background; its text is not loaded here.
void TForm1::CreateNotesPage()
{
    QWidget* page = TabSheet3;
    TileImage5 = AddBackground(page, "TileImage5", "tile_note");
    note = new QPlainTextEdit(page);
    note->setObjectName(QStringLiteral("note"));
    note->setGeometry(48, 32, 513, 273);
    SetColors(note, Black, Yellow);
    note->setFont(SansSerifFont(DefaultFontPixels));
    // With the vertical bar always there, the width of the text does not jump when the notes
    // outgrow the field. No horizontal bar is needed, since a plain text field wraps its lines at
    // its width by default.
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the field.
    note->setTabChangesFocus(true);
}

// Puts the place's fields in a frame at the top and the program's name, guide link and usage note
// on the black panel below. It also creates the message labels, which start hidden.
void TForm1::CreateSettingsPage()
{
    QWidget* page = TabSheet5;
    TileImage4 = AddBackground(page, "TileImage4", "sky_coordinate");
    Shape3 = AddShape(page, "Shape3", {0, 184, 617, 161}, Black, Black);

    Image1 = new QLabel(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Any ratio above 1, such as 1.5, takes the double picture. The choice is made once, here, and
    // does not follow the window to another screen.
    QPixmap emblem = DesignPicture("emblem", devicePixelRatioF() > 1);
    // The ratio is 2 whatever the screen's own, because it describes the picture: a pixmap 200
    // pixels wide then counts as 100. It has to be set before the label takes its copy and before
    // the geometry below is worked out from the size.
    if (devicePixelRatioF() > 1) emblem.setDevicePixelRatio(2);
    Image1->setPixmap(emblem);
    Image1->setGeometry(QRect(QPoint(16, 200), emblem.deviceIndependentSize().toSize()));

    // Created before the labels and fields that stand on it, so that they are drawn over it.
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
    // Works as the title of the frame: the label covers y 32 to 44 and so crosses the frame's top
    // edge at 40, where its black background and the spaces around the word interrupt the line.
    // The text colour comes from the desktop's menu palette and so varies with the system.
    Label1 = AddLabel(page, "Label1", {120, 32, 55, 13}, QStringLiteral(" Locazione "),
                      QApplication::palette("QMenu").color(QPalette::Window), Black);
    GradientSettings = AddGradient(page, "GradientSettings", {0, 176, 617, 17}, Blue, Black, false);

    Label31 = AddLabel(page, "Label31", {264, 224, 70, 21}, QStringLiteral("Veltrano"), Yellow, std::nullopt);
    Label31->setFont(SerifFont(19));
    AuthorLink = new HyperlinkLabel(QStringLiteral("Guida all'uso"),
                                    QUrl::fromLocalFile(files_.guidePage), page);
    AuthorLink->setObjectName(QStringLiteral("AuthorLink"));
    AuthorLink->setGeometry(344, 232, 74, 13);
    AuthorLink->SetBackground(Black);
    // Turns the address back into a plain path, so that the hint shows where the guide lies on the
    // disk without the "file:" prefix.
    AuthorLink->setToolTip(AuthorLink->Address().toLocalFile());
    AuthorLink->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, Enter opens it
    // The 65 pixels of height hold the note's five lines at 13 each.
    Label32 = AddLabel(page, "Label32", {169, 272, 424, 65}, UsageNote, Silver, std::nullopt, Sizing::ToCaption,
                       Qt::AlignRight);

    const auto edit = [page](const char* name, QRect bounds, const QString& text) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(bounds);
        // The text colour also serves as state: the outlines below compare it with
        // InvalidTextColor() to decide whether to show the red frame. Code that marks a field as
        // wrong must therefore do it through the palette, and restore it the same way.
        SetColors(box, Black, Lime);
        box->setText(text);
        return box;
    };
    Edit1 = edit("Edit1", {192, 56, 65, 21}, DesignLatitudeText.toString());
    Edit2 = edit("Edit2", {192, 96, 65, 21}, DesignLongitudeText.toString());
    // A red frame as well as the red text: an emptied field shows it too.
    for (QLineEdit* field : {Edit1, Edit2})
        new Outline(field, Red, [field] { return field->palette().color(QPalette::Text) == InvalidTextColor(); });

    // Not editable, so a place can be chosen from the list but not typed.
    Luoghi = new PlacesBox(page);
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
    // Qt ignores this limit for a list that is not editable when the style opens it as a popup
    // menu. The "combobox-popup: 0" in the style sheet above is what makes it count.
    Luoghi->setMaxVisibleItems(8);
    Luoghi->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A long name is shown without dots in its middle or at its end.
    Luoghi->view()->setTextElideMode(Qt::ElideNone);
    // The list is a widget of its own with its own palette, so the colours given to the box are
    // set on it again.
    SetColors(Luoghi->view(), Black, Lime);

    // Under the frame of the fields, on black as the panel below: decimal
    // degrees converted, in the format hint's silver, and, in red, why a text
    // names no place (moved below the conversions). Each shown only while
    // there is something to say.
    CoordinateConversion = AddLabel(page, "CoordinateConversion", {112, 134, 377, 13}, QString(), Silver, Black);
    // Both message labels start on the same rectangle, five pixels below the frame, which ends at
    // 40 + 89 = 129. An explicit hide() keeps each of them hidden when its page is shown;
    // otherwise they would appear along with it.
    CoordinateConversion->hide();
    CoordinateHint = AddLabel(page, "CoordinateHint", {112, 134, 377, 13}, QString(), Red, Black);
    CoordinateHint->hide();
    // Beside the tabs, so that every page shows it.
    ShownSite = AddLabel(PageControl1, "ShownSite", {0, 0, 0, 13}, QString(), Red, std::nullopt);
    // The empty rectangle given above does not matter, because the tab widget places its corner
    // widget by the size the label asks for. The margin is part of that size, so the text keeps
    // its distance from the edge as it changes.
    ShownSite->setContentsMargins(0, 0, 4, 0);  // off the window's edge
    PageControl1->setCornerWidget(ShownSite, Qt::TopRightCorner);
    ShownSite->hide();

    // Must come before the tab order below, which needs Fuso to exist.
    CreateZoneChooser();

    // Each call places its second widget right after its first, so the pairs are given from front
    // to back: latitude, longitude, places, Fuso, guide link. A control added between two of them
    // needs both neighbouring calls changed.
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Luoghi);
    setTabOrder(Luoghi, Fuso);
    setTabOrder(Fuso, AuthorLink);
}

}  // namespace veltrano

/*
 * Builds the calendar tab and keeps its calendar usable by mouse, keyboard and screen reader. The
 * constructor lays out the picture and the labels, has CreateCalendar make and colour the
 * calendar, and only then connects to its page changes. From there on a turned page first renames
 * the header's buttons and then moves the selection into the month shown, while Ctrl with PageUp
 * or PageDown moves the selection and lets the page follow. Several steps find parts of
 * QCalendarWidget by Qt's own object names, and each does without a part that is not found.
 */
#include "app/window/pages/calendar_page.h"

#include <algorithm>
#include <iterator>

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

#include "app/engine/almanac/almanac_range.h"
#include "app/engine/text/value_table.h"
#include "app/window/pages/calendar_day_names.h"
#include "app/window/pages/reader_roles.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/gradient_strip.h"
#include "app/window/widgets/outline.h"
#include "app/window/widgets/shapes.h"
#include "app/window/widgets/tiled_picture.h"
#include "mooncomp/tmoon.h"

namespace veltrano {
namespace {

using namespace colors;

const QString PerihelionHint = QStringLiteral("Minima distanza tra la Terra e il Sole");
const QString ApogeeHint = QStringLiteral("Massima distanza tra la Luna e la Terra");

// An arrow of the calendar's header: a white triangle, drawn for each pixel
// ratio so that it stays sharp on dense screens.
QIcon HeaderArrow(bool pointsLeft)
{
    // The shape is given in a 16 by 16 square for each ratio: the pixmap's device pixel ratio
    // scales the painter, so at ratio 2 the same points fill 32 by 32 pixels. The ratio must
    // therefore be set before the painter is opened.
    QIcon icon;
    for (int ratio : {1, 2, 3}) {
        QPixmap arrow(QSize(16, 16) * ratio);
        arrow.setDevicePixelRatio(ratio);
        arrow.fill(Qt::transparent);
        QPainter painter(&arrow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(White);
        // The two arrows mirror each other about x = 8: tip 4 and base 11 for the left one, tip 12
        // and base 5 for the right one.
        const qreal tip = pointsLeft ? 4 : 12, base = pointsLeft ? 11 : 5;
        painter.drawPolygon(QPolygonF({QPointF(tip, 8), QPointF(base, 3), QPointF(base, 13)}));
        // The painter is closed before the icon takes the pixmap, since a pixmap should not be
        // copied while it is still being painted on.
        painter.end();
        icon.addPixmap(arrow);
    }
    return icon;
}

// The days the calendar shows before the first or after the last day that
// can be computed (the end of March 9999 and the week around 1 January 1)
// cannot be chosen: they look so.
void GreyDaysOutOfRange(QCalendarWidget* calendar)
{
    // The grey comes from the calendar's own palette and the days from its range, so both must be
    // set before this runs. The formats belong to fixed dates: a range changed later would need
    // them set anew.
    QTextCharFormat disabled;
    disabled.setForeground(calendar->palette().color(QPalette::Disabled, QPalette::Text));
    constexpr int ShownAround = 42;  // a page of the calendar holds six weeks
    // A page that shows the last day has at most 41 other cells, so 42 days beyond each end cover
    // whatever such a page can show.
    for (int n = 1; n <= ShownAround; ++n) {
        calendar->setDateTextFormat(calendar->maximumDate().addDays(n), disabled);
        calendar->setDateTextFormat(calendar->minimumDate().addDays(-n), disabled);
    }
}

// The month menu opens on the month shown, not on January.
void HighlightShownMonth(QCalendarWidget* calendar)
{
    // Qt's month button carries the menu of months. Without the button or its menu nothing is
    // connected, and the menu opens as Qt leaves it.
    auto* button = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QMenu* menu = button ? button->menu() : nullptr;
    if (!menu) return;
    // The month is looked up at each opening, because the page may have turned since the last one.
    // Qt keeps the month's number, 1 to 12, as the data of each action, the same count
    // monthShown() uses. The calendar as context ends the connection when it is destroyed.
    QObject::connect(menu, &QMenu::aboutToShow, calendar, [calendar, menu] {
        for (QAction* month : menu->actions())
            if (month->data().toInt() == calendar->monthShown()) menu->setActiveAction(month);
    });
}

// Tab goes through the calendar's arrows, month menu, year and days in the
// order they are seen, and each shows by a white frame when it has the focus.
void ReachEveryCalendarControl(QCalendarWidget* calendar)
{
    // The order of this array is the tab order: previous month, month, year, next month, days.
    QWidget* const controls[] = {
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")),
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")),
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton")),
        calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")),
        calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")),
    };
    // All are checked before the first is changed, so that a missing one leaves the calendar
    // wholly as it was and not half rearranged.
    for (QWidget* control : controls)
        if (!control) return;  // another layout of the calendar: its own order stands
    for (QWidget* control : controls) {
        control->setFocusPolicy(Qt::StrongFocus);
        Outline::ForFocus(control, White);
    }
    // Each call puts one control right after the one before it, so the pairs must be linked from
    // the front: five controls make four links.
    for (std::size_t i = 1; i < std::size(controls); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace

// The order matters in places: the zone's label takes its position from the finished calendar, and
// the signals are connected after CreateCalendar has made its first selection, which therefore
// does not reach the slots.
CalendarPage::CalendarPage(QTabWidget* tabs) : DesignPage(tabs, "TabSheet1", QStringLiteral("Calendario"))
{
    InstallReaderRoles();
    QWidget* page = this;
    // Sibling widgets made later lie above the earlier ones, so the background and the black shape
    // come before the labels and the calendar.
    TileImage1 = AddBackground(page, "TileImage1", "tile_calendario");
    Shape1 = AddShape(page, "Shape1", {0, 208, 617, 129}, Black, Black);

    Luna = new mooncomp::TMoon(page);
    Luna->setObjectName(QStringLiteral("Luna"));
    Luna->setGeometry(16, 248, 64, 64);
    Luna->SetAutoSize(true);
    Luna->SetMoonSize(mooncomp::ms64);
    Luna->SetRotation(mooncomp::rot_none);
    Luna->SetShowApollo11(false);
    Luna->SetMoonStyle(mooncomp::msColor);

    // The two texts above and below the moon keep its left edge and its width, x 16 and 64 pixels,
    // whatever they say. Sized to their captions they would no longer be centred on the picture.
    const auto fixedCentred = [page](const char* name, QRect bounds, const char* caption) {
        return AddLabel(page, name, bounds, QString::fromUtf8(caption), Aqua, Black, Sizing::Fixed,
                        Qt::AlignHCenter);
    };
    // These labels are sized to their captions, the default of AddLabel, so the width in the
    // bounds is only a starting one. The captions given here stand until another text is set
    // through the public fields.
    const auto label = [page](const char* name, QRect bounds, const char* caption, QColor text) {
        return AddLabel(page, name, bounds, QString::fromUtf8(caption), text, Black);
    };
    // The caption of a value, as every output names it.
    const auto captionOf = [page](const char* name, QRect bounds, DayValue value, QColor text) {
        return AddLabel(page, name, bounds, Caption(value) + u':', text, Black);
    };
    LabelPercentualeLuna = fixedCentred("LabelPercentualeLuna", {16, 224, 64, 13}, "%");
    // The escapes spell the accented letter in UTF-8, which the helper reads with fromUtf8. The
    // blank after them also ends the second escape, which would otherwise take in any hexadecimal
    // digit that followed.
    EtaLunare = label("EtaLunare", {160, 224, 51, 13}, "Et\xC3\xA0 lunare:", Yellow);
    // A caption and its value share a row by having the same y, and their colours go in pairs:
    // aqua with yellow, the dim aqua with the dim yellow for the two quarters, teal with olive for
    // the culminations and the night. A row moved or recoloured needs both its labels changed.
    lunanuova = label("lunanuova", {176, 256, 60, 13}, "Luna nuova:", Yellow);
    primoquarto = label("primoquarto", {176, 272, 62, 13}, "Primo quarto:", DimYellow);
    lunapiena = label("lunapiena", {176, 288, 56, 13}, "Luna piena:", Yellow);
    ultimoquarto = label("ultimoquarto", {176, 304, 65, 13}, "Ultimo quarto:", DimYellow);
    fase = fixedCentred("fase", {16, 312, 64, 13}, "fase");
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
    // The strips overlap the black shape, which covers rows 208 to 336: this one ends on row 208
    // and the lower one starts on row 324, so no line of the background shows between them. Both
    // have the same two colours, the lower one reversed.
    GradientTop = AddGradient(page, "GradientTop", {0, 192, 617, 17}, DeepBlue, Black, false);
    GradientBottom = AddGradient(page, "GradientBottom", {0, 324, 617, 17}, DeepBlue, Black, true);
    Label24 = captionOf("Label24", {464, 288, 37, 13}, DayValue::Perihelion, Aqua);
    Label25 = captionOf("Label25", {464, 304, 40, 13}, DayValue::Apogee, Aqua);
    perielio = label("perielio", {512, 288, 33, 13}, "perielio", Yellow);
    apogeo = label("apogeo", {512, 304, 37, 13}, "Apogeo", Yellow);
    // The caption and the value both carry the hint, so that it appears over either of them.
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

    CreateCalendar();

    // Under the calendar, in the page's colours: shown only for a zone
    // other than the computer's.
    ZoneShown = new CaptionLabel(QString(), page);
    ZoneShown->setObjectName(QStringLiteral("ZoneShown"));
    // bottom() is the last row inside the calendar: 16 + 153 - 1 = 168. The label thus starts on
    // row 172 and ends on row 184, above the gradient that starts on row 192.
    ZoneShown->setGeometry(MonthCalendar1->x(), MonthCalendar1->geometry().bottom() + 4, MonthCalendar1->width(), 13);
    ZoneShown->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ZoneShown->SetTextColor(Qt::white);
    ZoneShown->SetTransparent();
    // The label keeps the calendar's full width, so that a zone of any length is centred under it.
    ZoneShown->SetAutoSize(false);
    ZoneShown->hide();

    MonthCalendar1->setAccessibleName(QStringLiteral("Calendario: il giorno dell'almanacco"));
    // The connection below brings only later page turns, so the month already on show is named
    // here.
    NameCalendarControls();
    NameCalendarDays(MonthCalendar1);
    connect(MonthCalendar1, &QCalendarWidget::currentPageChanged, this, [this] { NameCalendarControls(); });
    // The arrows, the month menu and the year box turn the page only: the
    // selection follows it.
    connect(MonthCalendar1, &QCalendarWidget::currentPageChanged, this,
            [this](int year, int month) { SelectSameDayOn(year, month); });
    // The filter sits on the table of days, which receives the keys when it has the focus, and
    // sees them before the table does.
    if (auto* days = MonthCalendar1->findChild<QTableView*>()) days->installEventFilter(this);
}

// The steps build on each other: the range comes before the selection and the greyed days, the
// palette before the greyed days that read it, and the style sheet before the arrows' icons.
void CalendarPage::CreateCalendar()
{
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGeometry(104, 16, 386, 153);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    MonthCalendar1->setGridVisible(false);
    MonthCalendar1->setDateRange(FirstAlmanacDate(), LastAlmanacDate());  // the days that can be computed
    // Black month, white days, a navy title (and selection), grey neighbours.
    QPalette p = MonthCalendar1->palette();
    // All three groups get the same colours, so that the calendar does not change its look when
    // the window loses the focus.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Black);
        p.setColor(group, QPalette::AlternateBase, Black);
        p.setColor(group, QPalette::Window, Black);
        p.setColor(group, QPalette::Text, White);
        p.setColor(group, QPalette::Highlight, Navy);
        p.setColor(group, QPalette::HighlightedText, White);
    }
    // This has to follow the loop, which has just made the disabled text white as well.
    // GreyDaysOutOfRange takes its colour from this entry.
    p.setColor(QPalette::Disabled, QPalette::Text, Grey);
    MonthCalendar1->setPalette(p);
    QTextCharFormat dayName;
    dayName.setForeground(White);
    // Qt draws Saturday and Sunday in red unless they have a format of their own, so all seven
    // days are set, from Monday, 1, to Sunday, 7.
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
    // No slot of the page is connected yet, so this selection neither renames the buttons nor
    // calls SelectSameDayOn.
    MonthCalendar1->setSelectedDate(QDate(2001, 10, 4));
    ReachEveryCalendarControl(MonthCalendar1);
    GreyDaysOutOfRange(MonthCalendar1);
    HighlightShownMonth(MonthCalendar1);
}

// The buttons are looked up at each call and a missing one is skipped. The names of the month and
// the year hold what is shown at that moment, so this has to run again after each page turn.
void CalendarPage::NameCalendarControls()
{
    const auto button = [this](const char* name) {
        return MonthCalendar1->findChild<QToolButton*>(QLatin1String(name));
    };
    if (QToolButton* previous = button("qt_calendar_prevmonth"))
        previous->setAccessibleName(QStringLiteral("Mese precedente"));
    if (QToolButton* next = button("qt_calendar_nextmonth")) next->setAccessibleName(QStringLiteral("Mese successivo"));
    // The button's text is the name of the month on show, already in the calendar's language.
    if (QToolButton* month = button("qt_calendar_monthbutton"))
        month->setAccessibleName(QStringLiteral("Mese: ") + month->text());
    // The year is taken from the calendar itself: for the first selection the name becomes "Anno:
    // 2001".
    if (QToolButton* year = button("qt_calendar_yearbutton"))
        year->setAccessibleName(QStringLiteral("Anno: ") + QString::number(MonthCalendar1->yearShown()));
    if (auto* yearBox = MonthCalendar1->findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit")))
        yearBox->setAccessibleName(QStringLiteral("Anno"));
}

// The name is put together from the captions of the two labels, so it must be called after both
// have their new texts. With an empty phase its comma goes too: a caption of "50%" alone gives
// "Luna, illuminata al 50%".
void CalendarPage::SpeakMoon()
{
    const QString phase = fase->Caption();
    Luna->setAccessibleName(QStringLiteral("Luna") + (phase.isEmpty() ? QString() : QStringLiteral(", ") + phase) +
                            QStringLiteral(", illuminata al ") + LabelPercentualeLuna->Caption());
}

void CalendarPage::SelectSameDayOn(int year, int month)
{
    const QDate selected = MonthCalendar1->selectedDate();
    // A selection that turned the page itself already lies in the month shown and is left alone.
    // This is also what keeps a selection and the page change it causes from calling each other
    // again.
    if (selected.year() == year && selected.month() == month) return;
    const QDate first(year, month, 1);
    // The day is cut to the month's length: from 31 January to February 2023 it is min(31, 28) =
    // 28. The 31 is not remembered, so turning on to March stays on the 28th.
    const QDate day(year, month, std::min(selected.day(), first.daysInMonth()));
    // In a month that the range cuts short, the selection lands on the first or last day that can
    // be chosen.
    MonthCalendar1->setSelectedDate(std::clamp(day, MonthCalendar1->minimumDate(), MonthCalendar1->maximumDate()));
}

bool CalendarPage::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl with PageUp or PageDown moves a year; without it (or with Shift)
    // the calendar itself moves a month.
    if (event->type() == QEvent::KeyPress && watched == MonthCalendar1->findChild<QTableView*>()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool pageKey = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
        // Only the Control bit is tested, so other modifiers held with it make no difference.
        if (pageKey && (key->modifiers() & Qt::ControlModifier)) {
            const int years = key->key() == Qt::Key_PageUp ? -1 : 1;
            // addYears takes 29 February to 28 February in a year that has none.
            const QDate moved = MonthCalendar1->selectedDate().addYears(years);
            // A step past either end stops at the range's first or last day. A selection in
            // another month turns the page, which renames the buttons through the constructor's
            // connection.
            if (moved.isValid())
                MonthCalendar1->setSelectedDate(
                    std::clamp(moved, MonthCalendar1->minimumDate(), MonthCalendar1->maximumDate()));
            // The key is used up here even when the date did not change, so that the table does
            // not also move by a month.
            return true;
        }
    }
    // Other keys, and the events of other objects, go on their usual way.
    return DesignPage::eventFilter(watched, event);
}

}  // namespace veltrano

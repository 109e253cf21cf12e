// What a screen reader says of the window's controls: Italian names for the
// fields, the lists, the calendar's buttons and the pictures, each value with
// its caption ("Luna nuova: 07/01/27 20:25") and for each Sun and Moon value
// the body it belongs to ("Sole, Alba"), which the page shows only by place.
// The moon picture is an image; the black shadow copies of the seasons'
// texts are decoration, hidden from readers.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/window/calendar_day_names.h"
#include "app/window/caption_label.h"
#include "app/engine/text/value_table.h"
#include "app/window/form1.h"
#include "app/window/value_controls.h"
#include "app/window/hyperlink_label.h"
#include "app/window/string_grid.h"
#include "mooncomp/tmoon.h"

namespace veltrano {
namespace {

// The spoken name of a Sun or Moon value and of its caption ("Sole, Alba");
// empty for the others.
QString GroupedName(DayValue value)
{
    const char* body = ControlOf(value).body;
    return body ? QString::fromLatin1(body) + QStringLiteral(", ") + Caption(value) : QString();
}

// A widget that only decorates: no name, and not shown to readers.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State hidden = QAccessibleWidget::state();
        hidden.invisible = true;
        return hidden;
    }
};

constexpr char DecorationProperty[] = "veltranoDecoration";

QAccessibleInterface* PicturesAndDecorations(const QString&, QObject* object)
{
    if (auto* moon = qobject_cast<mooncomp::TMoon*>(object)) return new QAccessibleWidget(moon, QAccessible::Graphic);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(DecorationProperty).toBool()) return new DecorationAccessible(widget);
    return nullptr;
}

}  // namespace

void TForm1::NameForScreenReaders()
{
    static const bool installed = [] {
        QAccessible::installFactory(PicturesAndDecorations);
        return true;
    }();
    Q_UNUSED(installed);
    for (CaptionLabel* shadow : {inverno1, autunno1, estate1, primavera1, Label23, Label22, Label21, Label20}) {
        shadow->setProperty(DecorationProperty, true);
        // The label's interface may have been made with the label: it is
        // made anew, as a decoration.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(shadow))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    NameCalendarControls();
    NameCalendarDays(MonthCalendar1);
    connect(MonthCalendar1, &QCalendarWidget::currentPageChanged, this, [this] { NameCalendarControls(); });
    Edit1->setAccessibleName(QStringLiteral("Latitudine (GRADI:PRIMI:SECONDI, nord positiva)"));
    Edit2->setAccessibleName(QStringLiteral("Longitudine (GRADI:PRIMI:SECONDI, est positiva)"));
    Luoghi->setAccessibleName(QStringLiteral("Luoghi"));
    note->setAccessibleName(QStringLiteral("Note"));
    MonthCalendar1->setAccessibleName(QStringLiteral("Calendario: il giorno dell'almanacco"));
    Pianeti->setAccessibleName(QStringLiteral("Ore planetarie della settimana"));
    Proprieta->setAccessibleName(QStringLiteral("Corrispondenze dei giorni"));
    AuthorLink->setAccessibleName(QStringLiteral("Guida all'uso"));
    for (int i = 0; i < DayValueCount; ++i) {
        const auto value = static_cast<DayValue>(i);
        if (ControlOf(value).body) CaptionOf(value)->setAccessibleName(GroupedName(value));
        SpeakValue(value);
    }
    // The buttons that scroll the tabs when they do not fit.
    const QList<QToolButton*> scrollers =
        PageControl1->tabBar()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (scrollers.size() == 2) {
        scrollers[0]->setAccessibleName(QStringLiteral("Schede precedenti"));
        scrollers[1]->setAccessibleName(QStringLiteral("Schede successive"));
    }
}

void TForm1::NameCalendarControls()
{
    const auto button = [this](const char* name) {
        return MonthCalendar1->findChild<QToolButton*>(QLatin1String(name));
    };
    if (QToolButton* previous = button("qt_calendar_prevmonth"))
        previous->setAccessibleName(QStringLiteral("Mese precedente"));
    if (QToolButton* next = button("qt_calendar_nextmonth")) next->setAccessibleName(QStringLiteral("Mese successivo"));
    if (QToolButton* month = button("qt_calendar_monthbutton"))
        month->setAccessibleName(QStringLiteral("Mese: ") + month->text());
    if (QToolButton* year = button("qt_calendar_yearbutton"))
        year->setAccessibleName(QStringLiteral("Anno: ") + QString::number(MonthCalendar1->yearShown()));
    if (auto* yearBox = MonthCalendar1->findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit")))
        yearBox->setAccessibleName(QStringLiteral("Anno"));
}

void TForm1::SpeakValue(DayValue shown)
{
    const ValueControl& control = ControlOf(shown);
    CaptionLabel* value = LabelOf(shown);
    if (control.body) {
        value->setAccessibleName(GroupedName(shown) + QStringLiteral(": ") + value->Caption());
    } else if (control.caption) {
        // Read in the order of creation, a value would come before its
        // caption and say nothing of what it is: it says its caption first.
        const QString said = CaptionOf(shown)->Caption();
        value->setAccessibleName(said + (said.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ")) +
                                 value->Caption());
    }
    if (shown == DayValue::MoonPhase || shown == DayValue::MoonIllumination) {
        const QString phase = fase->Caption();
        Luna->setAccessibleName(QStringLiteral("Luna") + (phase.isEmpty() ? QString() : QStringLiteral(", ") + phase) +
                                QStringLiteral(", illuminata al ") + LabelPercentualeLuna->Caption());
    }
}

}  // namespace veltrano

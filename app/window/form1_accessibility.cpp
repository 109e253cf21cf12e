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
#include "app/window/form1.h"
#include "app/window/hyperlink_label.h"
#include "app/window/string_grid.h"
#include "mooncomp/tmoon.h"

namespace veltrano {
namespace {

// The spoken name of a Sun or Moon value and of its caption; empty for the others.
QString GroupedName(AlmanacLabel label)
{
    switch (label) {
    case AlmanacLabel::albas: return QStringLiteral("Sole, Alba");
    case AlmanacLabel::culmines: return QStringLiteral("Sole, Culmine");
    case AlmanacLabel::tramontos: return QStringLiteral("Sole, Tramonto");
    case AlmanacLabel::Albal: return QStringLiteral("Luna, Alba");
    case AlmanacLabel::Culminel: return QStringLiteral("Luna, Culmine");
    case AlmanacLabel::tramontol: return QStringLiteral("Luna, Tramonto");
    default: return QString();
    }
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
    const std::pair<CaptionLabel*, AlmanacLabel> captions[] = {
        {Label13, AlmanacLabel::albas},  {Label26, AlmanacLabel::culmines}, {Label14, AlmanacLabel::tramontos},
        {Label27, AlmanacLabel::Albal}, {Label28, AlmanacLabel::Culminel}, {Label29, AlmanacLabel::tramontol},
    };
    for (const auto& [caption, value] : captions) caption->setAccessibleName(GroupedName(value));
    for (int i = 0; i < AlmanacLabelCount; ++i) SpeakValue(static_cast<AlmanacLabel>(i));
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

CaptionLabel* TForm1::CaptionOf(AlmanacLabel label) const
{
    switch (label) {
    case AlmanacLabel::EtaLunare: return Label12;
    case AlmanacLabel::lunanuova: return Label8;
    case AlmanacLabel::primoquarto: return Label9;
    case AlmanacLabel::lunapiena: return Label10;
    case AlmanacLabel::ultimoquarto: return Label11;
    case AlmanacLabel::DurataGiorno: return Label15;
    case AlmanacLabel::LabelOraMagica: return Label16;
    case AlmanacLabel::duratanotte: return Label33;
    case AlmanacLabel::labeloramagicanotte: return Label34;
    case AlmanacLabel::perielio: return Label24;
    case AlmanacLabel::apogeo: return Label25;
    case AlmanacLabel::primavera: return Label2;
    case AlmanacLabel::estate: return Label17;
    case AlmanacLabel::autunno: return Label18;
    case AlmanacLabel::inverno: return Label19;
    default: return nullptr;
    }
}

void TForm1::SpeakValue(AlmanacLabel label)
{
    const QString group = GroupedName(label);
    CaptionLabel* value = valueLabels_[static_cast<std::size_t>(label)];
    if (!group.isEmpty()) value->setAccessibleName(group + QStringLiteral(": ") + value->Caption());
    // Read in the order of creation, a value would come before its caption
    // and say nothing of what it is: it says its caption first.
    if (const CaptionLabel* caption = CaptionOf(label)) {
        const QString said = caption->Caption();
        value->setAccessibleName(said + (said.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ")) +
                                 value->Caption());
    }
    if (label == AlmanacLabel::fase || label == AlmanacLabel::LabelPercentualeLuna) {
        const QString phase = fase->Caption();
        Luna->setAccessibleName(QStringLiteral("Luna") + (phase.isEmpty() ? QString() : QStringLiteral(", ") + phase) +
                                QStringLiteral(", illuminata al ") + LabelPercentualeLuna->Caption());
    }
}

}  // namespace veltrano

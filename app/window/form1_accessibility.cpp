// What a screen reader says of the window's controls: Italian names for the
// fields, the lists and the pictures, and for each Sun and Moon value the
// body it belongs to ("Sole, Alba"), which the page shows only by place.

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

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

}  // namespace

void TForm1::NameForScreenReaders()
{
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

void TForm1::SpeakValue(AlmanacLabel label)
{
    const QString group = GroupedName(label);
    CaptionLabel* value = valueLabels_[static_cast<std::size_t>(label)];
    if (!group.isEmpty()) value->setAccessibleName(group + QStringLiteral(": ") + value->Caption());
    if (label == AlmanacLabel::fase || label == AlmanacLabel::LabelPercentualeLuna) {
        const QString phase = fase->Caption();
        Luna->setAccessibleName(QStringLiteral("Luna") + (phase.isEmpty() ? QString() : QStringLiteral(", ") + phase) +
                                QStringLiteral(", illuminata al ") + LabelPercentualeLuna->Caption());
    }
}

}  // namespace veltrano

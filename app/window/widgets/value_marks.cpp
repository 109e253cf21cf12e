/*
 * Writes a value, or a mark for a missing one, into a label. Each path sets caption, tooltip and
 * accessible description together, so nothing from the previous state survives.
 */
#include "app/window/widgets/value_marks.h"

#include <algorithm>

#include <QFontMetrics>

#include "app/engine/text/missing_text.h"
#include "app/window/widgets/caption_label.h"

namespace veltrano {
namespace {

// The room of a label: up to the nearest label to its right whose line
// overlaps its own, or to its page's edge; a label of fixed size has its own.
int RoomOnItsLine(const CaptionLabel* label)
{
    if (!label->AutoSize()) return label->width();
    const QWidget* page = label->parentWidget();
    int right = page->width();
    for (const CaptionLabel* other : page->findChildren<CaptionLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The comparisons are strict: a label ending at y = 25 does not share a line with one
        // starting at 25.
        const bool sameLine =
            other->y() < label->y() + label->height() && label->y() < other->y() + other->height();
        // Labels starting at the same x or further left set no limit.
        if (other != label && sameLine && other->x() > label->x()) right = std::min(right, other->x());
    }
    return right - label->x();
}

void ShowMissingMark(CaptionLabel* label, const QString& why, bool besideIfItFits)
{
    const QString withReason = MissingMark + QLatin1Char(' ') + why;
    const bool fits = QFontMetrics(label->font()).horizontalAdvance(withReason) <= RoomOnItsLine(label);
    // A reason that does not fit is left out whole rather than cut; the tooltip still carries it.
    label->SetCaption(besideIfItFits && fits ? withReason : MissingMark);
    label->setToolTip(why);
    label->setAccessibleDescription(why);
}

}  // namespace

QString NoHoursText()
{
    return QStringLiteral("Nessuna ora planetaria: il Sole non sorge o non tramonta in questo giorno");
}

void ShowValue(CaptionLabel* label, const QString& text, const QString& designToolTip)
{
    label->SetCaption(text);
    label->setToolTip(designToolTip);
    // Clears the reason that an earlier missing mark left for screen readers.
    label->setAccessibleDescription(QString());
}

void ShowMissing(CaptionLabel* label, MissingReason reason)
{
    ShowMissingMark(label, MissingReasonText(reason), true);
}

void ShowNotComputed(CaptionLabel* label)
{
    // With false the caption is the bare mark, however much room there is.
    ShowMissingMark(label, QStringLiteral("non calcolato: il calcolo di questo giorno si è interrotto"), false);
}

}  // namespace veltrano

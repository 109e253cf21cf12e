// The Sun's twilights, as the tooltips of its rising and setting labels:
// "Alba civile 06:41 · nautica 06:09 · astronomica 05:37"; before them, the
// day's other sunrise or sunset where it has one.

#include <array>

#include <QStringList>

#include "app/engine/twilights.h"
#include "app/window/caption_label.h"
#include "app/window/form1.h"
#include "app/window/value_marks.h"

namespace veltrano {
namespace {

struct TwilightLine {
    AlmanacLabel label;
    const char* event;  // "Alba"
    std::array<const char*, 3> depths;  // civil, nautical, astronomical, agreed with the event
    ClockedEvent Twilight::*side;
};

constexpr TwilightLine Lines[] = {
    {AlmanacLabel::albas, "Alba", {"civile", "nautica", "astronomica"}, &Twilight::dawn},
    {AlmanacLabel::tramontos, "Tramonto", {"civile", "nautico", "astronomico"}, &Twilight::dusk},
};

}  // namespace

void TForm1::SetTwilights(const Twilights& twilights)
{
    const auto when = [&](const ClockedEvent& event, int depth) {
        if (event.missing)
            return QStringLiteral("\u2014 (%1)").arg(TwilightMissingText(*event.missing, depth));
        return FormatDateTime(u"hh:nn", event.local, formats_);
    };
    const Twilight* depths[] = {&twilights.civil, &twilights.nautical, &twilights.astronomical};
    for (const TwilightLine& line : Lines) {
        QStringList parts;
        for (std::size_t i = 0; i < line.depths.size(); ++i)
            parts << QString::fromUtf8(line.depths[i]) + u' ' +
                         when(depths[i]->*line.side, depths[i]->depthDegrees);
        AddToolTipLine(line.label,
                       QString::fromUtf8(line.event) + u' ' + parts.join(QStringLiteral(" \u00b7 ")));
    }
}

void TForm1::SetOtherCrossings(AlmanacLabel label, const std::vector<ClockedEvent>& others)
{
    QStringList times;
    for (const ClockedEvent& other : others) times << FormatLongTime(other.local, formats_);
    AddToolTipLine(label, OtherCrossingCaption(label) + u' ' + times.join(QStringLiteral(", ")));
}

void TForm1::AddToolTipLine(AlmanacLabel label, const QString& line)
{
    // Beside what the label's value put there: its design's hint, or why the
    // value is missing.
    CaptionLabel* shown = valueLabels_[static_cast<std::size_t>(label)];
    const QString before = shown->toolTip();
    shown->setToolTip(before.isEmpty() ? line : before + u'\n' + line);
    // Readers are given the same lines, also where a missing value's reason
    // is their description.
    shown->setAccessibleDescription(shown->toolTip());
}

}  // namespace veltrano

// The Sun's twilights, as the tooltips of its rising and setting labels:
// "Alba civile 06:41 · nautica 06:09 · astronomica 05:37"; before them, the
// day's other sunrise or sunset where it has one.

#include <array>

#include <QStringList>

#include "app/engine/text/formatted_text.h"
#include "app/engine/almanac/twilights.h"
#include "app/engine/text/value_table.h"
#include "app/engine/text/missing_text.h"
#include "app/window/form1.h"
#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/value_marks.h"

namespace veltrano {
namespace {

struct TwilightLine {
    DayValue value;
    const char* event;  // "Alba"
    std::array<const char*, 3> depths;  // civil, nautical, astronomical, agreed with the event
    ClockedEvent Twilight::*side;
};

constexpr TwilightLine Lines[] = {
    {DayValue::SunRise, "Alba", {"civile", "nautica", "astronomica"}, &Twilight::dawn},
    {DayValue::SunSet, "Tramonto", {"civile", "nautico", "astronomico"}, &Twilight::dusk},
};

}  // namespace

void TForm1::ShowTwilights(const Twilights& twilights)
{
    const auto when = [&](const ClockedEvent& event, int depth) {
        if (event.missing)
            return MarkedMissing(TwilightMissingText(*event.missing, depth));
        return FormatDateTime(u"hh:nn", event.local, formats_);
    };
    const Twilight* depths[] = {&twilights.civil, &twilights.nautical, &twilights.astronomical};
    for (const TwilightLine& line : Lines) {
        QStringList parts;
        for (std::size_t i = 0; i < line.depths.size(); ++i)
            parts << QString::fromUtf8(line.depths[i]) + u' ' +
                         when(depths[i]->*line.side, depths[i]->depthDegrees);
        AddToolTipLine(line.value,
                       QString::fromUtf8(line.event) + u' ' + parts.join(QStringLiteral(" \u00b7 ")));
    }
}

void TForm1::ShowOtherCrossings(DayValue value, const std::vector<QString>& times)
{
    if (times.empty()) return;
    AddToolTipLine(value, OtherCrossingCaption(value == DayValue::SunRise) + u' ' +
                              QStringList(times.begin(), times.end()).join(QStringLiteral(", ")));
}

void TForm1::AddToolTipLine(DayValue value, const QString& line)
{
    // Beside what the label's value put there: its design's hint, or why the
    // value is missing.
    CaptionLabel* shown = LabelOf(value);
    const QString before = shown->toolTip();
    shown->setToolTip(before.isEmpty() ? line : before + u'\n' + line);
    // Readers are given the same lines, also where a missing value's reason
    // is their description.
    shown->setAccessibleDescription(shown->toolTip());
}

}  // namespace veltrano

// What a screen reader says of the day's values, each with its caption
// ("Luna nuova: 07/01/27 20:25") and for each Sun and Moon value the body it
// belongs to ("Sole, Alba"), which the page shows only by place, and of the
// buttons that scroll the tabs. Each page names its own controls.

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/engine/text/value_table.h"
#include "app/window/form1.h"
#include "app/window/pages/calendar_page.h"
#include "app/window/value_controls.h"
#include "app/window/widgets/caption_label.h"

namespace veltrano {
namespace {

// The spoken name of a Sun or Moon value and of its caption ("Sole, Alba");
// empty for the others.
QString GroupedName(DayValue value)
{
    const char* body = ControlOf(value).body;
    return body ? QString::fromLatin1(body) + QStringLiteral(", ") + Caption(value) : QString();
}

}  // namespace

void TForm1::NameForScreenReaders()
{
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
    if (shown == DayValue::MoonPhase || shown == DayValue::MoonIllumination) Calendar->SpeakMoon();
}

}  // namespace veltrano

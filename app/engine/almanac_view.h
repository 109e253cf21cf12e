#pragma once

#include <vector>

#include <QString>

#include "astro/types.h"

namespace veltrano {

// The value labels that a day's almanac writes, named after the controls that show them.
enum class AlmanacLabel {
    LabelPercentualeLuna, EtaLunare, lunanuova, primoquarto, lunapiena, ultimoquarto, fase,
    albas, tramontos, culmines, DurataGiorno, duratanotte, LabelOraMagica, labeloramagicanotte,
    primavera, primavera1, estate, estate1, autunno, autunno1, inverno, inverno1,
    perielio, apogeo, Albal, Culminel, tramontol,
};

// The control name of a label ("albas", "primavera1", ...).
const char* ControlName(AlmanacLabel label);

// Every label, in the order of the enumeration.
inline constexpr int AlmanacLabelCount = static_cast<int>(AlmanacLabel::tramontol) + 1;

// Why a rising, setting or transit has no instant on a day: the body stays
// above, or below, the horizon all that day; or it does pass on the days
// around, but not within this one (the Moon, about once a month).
enum class MissingReason { AlwaysAbove, AlwaysBelow, NoneThisDay };

struct Twilights;     // twilights.h
struct ClockedEvent;  // twilights.h

// The two grids of the planets page.
enum class AlmanacGrid { Pianeti, Proprieta };

// Whatever shows the almanac: the window's labels and grids, or the command
// line's output. The engine writes each value as soon as its step has it, so
// that a step that fails leaves the earlier values new and the later ones old.
class AlmanacView {
public:
    virtual ~AlmanacView() = default;
    virtual void SetMoonDate(astro::TDateTime date) = 0;  // the moon picture Luna
    virtual void SetLabel(AlmanacLabel label, const QString& text) = 0;
    virtual void SetCell(AlmanacGrid grid, int column, int row, const QString& text) = 0;
    virtual void SetColumnWidth(AlmanacGrid grid, int column, int width) = 0;
    // The universal instant behind a label that shows one, told just before
    // the label's text; a view that shows only texts ignores it.
    virtual void SetInstant(AlmanacLabel label, astro::TDateTime universal)
    {
        (void)label;
        (void)universal;
    }
    // Told instead of the label's text when a rising, culmination or setting
    // does not happen that day, or a length built from one: the label's
    // value does not exist, for the reason given. The label keeps the text
    // it had; a view that shows only texts ignores it.
    virtual void SetMissing(AlmanacLabel label, MissingReason reason)
    {
        (void)label;
        (void)reason;
    }
    // The Sun's twilights of the day, told in full mode only, right after
    // the Sun's times; a view that does not show them ignores them.
    virtual void SetTwilights(const Twilights& twilights) { (void)twilights; }
    // The day's other crossings of the horizon of the kind a label shows,
    // beside the one it shows: a day whose sunset comes just before midnight
    // can also hold the sunset that closed the daylight of the day before.
    // Told in full mode, right after the label's value, on days that have
    // them only; a view that does not show them ignores them.
    virtual void SetOtherCrossings(AlmanacLabel label, const std::vector<ClockedEvent>& others)
    {
        (void)label;
        (void)others;
    }
};

}  // namespace veltrano

#pragma once

#include <QString>

#include "app/engine/almanac/missing_reason.h"

namespace veltrano {

class CaptionLabel;

// How a value label shows its value, a value that does not exist on the day,
// or a value that a failed refresh did not reach. Whatever it showed before
// never stays: a reader would take it for the new day's.

// What a day's empty planetary-hour cells say.
QString NoHoursText();

// A value; the label gets back the hint of its design.
void ShowValue(CaptionLabel* label, const QString& text, const QString& designToolTip);

// "—", with the reason beside it when that fits before the next control on
// the label's line, and always as its tooltip and accessible description.
void ShowMissing(CaptionLabel* label, MissingReason reason);

// "—": the refresh stopped before this value.
void ShowNotComputed(CaptionLabel* label);

}  // namespace veltrano

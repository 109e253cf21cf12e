#pragma once

#include <QFont>

namespace veltrano {

// The fonts drawn in place of the design's, asked for by the design's pixel
// size. Each has the design font's capital and small-letter heights and sets
// every text of the window no wider than the design font did, so that each
// text keeps the box the design gives it.
QFont SansSerifFont(int designPixels, bool bold = false);  // for "MS Sans Serif"
QFont SerifFont(int designPixels);                        // for "Times New Roman"

// The families drawn (Debian's fonts-dejavu-extra and fonts-liberation).
inline constexpr char SansSerifFamily[] = "DejaVu Sans Condensed";
inline constexpr char SerifFamily[] = "Liberation Serif";

}  // namespace veltrano

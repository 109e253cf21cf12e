#pragma once

#include <QFont>

namespace veltrano {

// The design's fonts, asked for by their names at a pixel size. Where those
// fonts are missing, free ones of the same metrics stand in for them.
QFont SansSerifFont(int pixelSize, bool bold = false);  // "MS Sans Serif"
QFont SerifFont(int pixelSize);                        // "Times New Roman"

}  // namespace veltrano

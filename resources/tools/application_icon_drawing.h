#pragma once

#include <QImage>

namespace window_artwork {

// The application icon, a crescent and a star on a night-blue disc, drawn at
// size × size pixels in full colour. At 32 pixels and above the drawing
// scales with the size; below, the rim is one whole pixel on the pixel grid,
// so the small sizes stay sharp instead of blurring a thinner ring.
QImage DrawApplicationIcon(int size);

}  // namespace window_artwork

#pragma once

#include <QImage>

namespace window_artwork {

// Reduces a picture to at most 256 colours (median cut, nearest colour, no
// dithering). Pixels with alpha below one half become one transparent entry,
// the others opaque: the mask of an old-style icon.
QImage ToIndexed256(const QImage& picture);

}  // namespace window_artwork

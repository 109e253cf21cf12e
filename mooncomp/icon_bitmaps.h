#pragma once

#include <QImage>
#include <QSize>

#include "mooncomp/moon_enums.h"

namespace mooncomp {

// The picture size for a system icon size: 16, 32 and 64 pixels square have
// their own pictures, any other size takes the 32-pixel ones.
TMoonSize IconMoonSize(QSize iconSize);

// A white picture of 32-bit pixels.
QImage WhiteBitmap(QSize size);

// Copies `from` onto the top-left corner of `to`, clipped to `to`.
void CopyTopLeft(const QImage& from, QImage& to);

// The icon's image: the colour picture's pixels, opaque where the mask is
// black and transparent where it is white. The colour stays in the
// transparent pixels (the image is not premultiplied).
QImage ComposeIcon(const QImage& colour, const QImage& mask);

}  // namespace mooncomp

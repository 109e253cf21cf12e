#pragma once

#include <QImage>
#include <QString>

#include "mooncomp/moon_enums.h"

namespace mooncomp {

// Resource name of the full Moon of a style and size, e.g. "MOON_COLOR_SMALL".
QString MoonPictureName(TMoonStyle style, TMoonSize size);

// Resource name of the mask of a size: black on the disk, white elsewhere.
QString MoonMaskName(TMoonSize size);

// One of the nine pictures embedded in the program, as 32-bit pixels; a null
// image for a name that is none of them.
QImage LoadMoonPicture(const QString& name);

}  // namespace mooncomp

#pragma once

#include <QImage>

#include "mooncomp/moon_enums.h"

namespace mooncomp {

// Turns a square picture of 32-bit pixels in place: rot_90 a quarter turn
// counter-clockwise, rot_180 a half turn, rot_270 a quarter turn clockwise.
void RotateBitmap(QImage& bitmap, TRotate rotation);

}  // namespace mooncomp

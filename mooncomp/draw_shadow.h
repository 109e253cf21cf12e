#pragma once

#include <QImage>

#include "astro/types.h"

namespace mooncomp {

// Paints black the unlit part of a disk of the given centre and radius for a
// phase angle in [0, 360): below 180 the Moon waxes and is dark on the left,
// from 180 on it wanes and is dark on the right. Rows centreY - radius to
// centreY + radius each get one span, from the projected terminator to the
// limb; pixels outside the canvas are left out.
void DrawPhaseShadow(QImage& canvas, int centreX, int centreY, int radius, astro::Extended phaseAngle);

}  // namespace mooncomp

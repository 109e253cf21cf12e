#include "mooncomp/draw_shadow.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"

namespace mooncomp {

namespace {

void PaintSpan(QImage& canvas, int fromX, int toX, int y)
{
    if (y < 0 || y >= canvas.height()) return;
    for (int x = std::max(fromX, 0); x <= std::min(toX, canvas.width() - 1); ++x)
        canvas.setPixel(x, y, qRgb(0, 0, 0));
}

}  // namespace

void DrawPhaseShadow(QImage& canvas, int centreX, int centreY, int radius, astro::Extended phaseAngle)
{
    const astro::Extended k = astro::CosDeg(phaseAngle);
    const bool waxing = phaseAngle < 180;
    for (int g = 0; g <= radius; ++g) {
        // Half the chord of this row and the terminator's offset on it; the
        // terminator is an ellipse of half-width radius * |k|. Halves round to even.
        const astro::Extended h = std::sqrt(static_cast<astro::Extended>(radius * radius - g * g));
        const int a = static_cast<int>(std::llrint(h));
        const int b = static_cast<int>(std::llrint(k * h));
        const int fromX = waxing ? centreX - a : centreX + b;
        const int toX = waxing ? centreX - b : centreX + a;
        PaintSpan(canvas, fromX, toX, centreY + g);
        PaintSpan(canvas, fromX, toX, centreY - g);
    }
}

}  // namespace mooncomp

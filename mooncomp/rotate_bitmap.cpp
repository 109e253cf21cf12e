#include "mooncomp/rotate_bitmap.h"

namespace mooncomp {

namespace {

// Where pixel (x, y) of a square of side s goes.
QPoint Destination(TRotate rotation, int x, int y, int s)
{
    switch (rotation) {
        case rot_90: return {y, s - 1 - x};
        case rot_180: return {s - 1 - x, s - 1 - y};
        case rot_270: return {s - 1 - y, x};
        case rot_none: break;
    }
    return {x, y};
}

}  // namespace

void RotateBitmap(QImage& bitmap, TRotate rotation)
{
    if (rotation == rot_none) return;
    // Every pixel is read from an untouched copy, never after it was overwritten.
    const QImage source = bitmap.copy();
    const int side = bitmap.width();
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QPoint to = Destination(rotation, x, y, side);
            if (bitmap.rect().contains(to)) bitmap.setPixel(to, source.pixel(x, y));
        }
}

}  // namespace mooncomp

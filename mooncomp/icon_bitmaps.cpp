/*
 * Supplies the pixel steps of an icon: a picture size is chosen, pictures are laid on white
 * ground, and colour and mask are merged into one image with alpha.
 */
#include "mooncomp/icon_bitmaps.h"

#include <algorithm>

namespace mooncomp {

TMoonSize IconMoonSize(QSize iconSize)
{
    if (iconSize == QSize(16, 16)) return ms16;
    if (iconSize == QSize(64, 64)) return ms64;
    return ms32;
}

QImage WhiteBitmap(QSize size)
{
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    return bitmap;
}

void CopyTopLeft(const QImage& from, QImage& to)
{
    const int width = std::min(from.width(), to.width());
    const int height = std::min(from.height(), to.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) to.setPixel(x, y, from.pixel(x, y));
}

QImage ComposeIcon(const QImage& colour, const QImage& mask)
{
    QImage icon(colour.size(), QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb c = colour.pixel(x, y);
            // Pixels of a 32-bit picture read back with alpha 255, so black is 0xff000000; without
            // RGB_MASK it would never equal 0 and the disk would turn transparent.
            const bool opaque = (mask.pixel(x, y) & RGB_MASK) == 0;
            icon.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), opaque ? 255 : 0));
        }
    return icon;
}

}  // namespace mooncomp

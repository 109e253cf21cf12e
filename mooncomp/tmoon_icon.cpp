/*
 * Builds the control's icon from its style, phase and rotation: mask and colour picture are laid
 * on white canvases of the icon size, shaded, turned and merged.
 */
#include <QPixmap>
#include <QStyle>

#include "mooncomp/icon_bitmaps.h"
#include "mooncomp/moon_geometry.h"
#include "mooncomp/moon_pictures.h"
#include "mooncomp/rotate_bitmap.h"
#include "mooncomp/tmoon.h"

namespace mooncomp {

QSize TMoon::SystemIconSize() const
{
    if (systemIconSize_.isValid()) return systemIconSize_;
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    return {side, side};
}

QImage TMoon::IconImage()
{
    const QSize iconSize = SystemIconSize();
    const TMoonSize size = IconMoonSize(iconSize);
    const MoonGeometryRow& geometry = GeometryOf(size);

    QImage mask = WhiteBitmap(iconSize);
    // At 48 pixels the 32-pixel mask fills only the top-left corner; the white rest becomes
    // transparent.
    CopyTopLeft(LoadResource(MoonMaskName(size)), mask);
    QImage colour = WhiteBitmap(iconSize);
    CopyTopLeft(LoadResource(MoonPictureName(moonStyle_, size)), colour);

    // The shading goes into the colour image only: the dark part of the disk
    // stays opaque black.
    DrawShadow(colour, geometry.centreX, geometry.centreY, geometry.radius, geometry.markerX,
               geometry.markerY);
    // Turned only after shading, because the geometry describes the unturned picture; the mask
    // must follow alike or the opaque area would miss the disk.
    RotateBitmap(colour, rotation_);
    RotateBitmap(mask, rotation_);
    return ComposeIcon(colour, mask);
}

QIcon TMoon::BuildIcon()
{
    icon_ = QIcon(QPixmap::fromImage(IconImage()));
    return icon_;
}

}  // namespace mooncomp

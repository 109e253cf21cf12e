#include "mooncomp/tmoon.h"

#include <QPainter>

#include "astro/angles.h"
#include "astro/lunar_age.h"
#include "mooncomp/draw_shadow.h"
#include "mooncomp/landing_site.h"
#include "mooncomp/local_now.h"
#include "mooncomp/moon_geometry.h"
#include "mooncomp/moon_pictures.h"
#include "mooncomp/rotate_bitmap.h"

namespace mooncomp {

TMoon::TMoon(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The automatic date is shown but not persisted. The marker is switched
    // on only after the first two pictures have been built without it.
    SetDate(LocalNow());
    dateStored_ = false;
    SetMoonSize(ms64);
    align_ = alNone;
    showApollo11_ = true;
}

void TMoon::SetMoonSize(TMoonSize size)
{
    moonSize_ = size;
    const MoonGeometryRow& geometry = GeometryOf(size);
    resize(geometry.width, geometry.height);
    RebuildPicture();
}

void TMoon::SetDate(astro::TDateTime date)
{
    const astro::Extended phaseAngle = astro::NormalizeDegrees(astro::LunarPhaseAngle(date));
    date_ = date;
    phaseAngle_ = phaseAngle;
    RebuildPicture();
    dateStored_ = true;
}

void TMoon::SetPhaseAngle(astro::Extended phaseAngle)
{
    phaseAngle_ = astro::NormalizeDegrees(phaseAngle);
    RebuildPicture();
}

void TMoon::SetRotation(TRotate rotation)
{
    if (rotation == rotation_) return;
    rotation_ = rotation;
    RebuildPicture();
}

void TMoon::SetMoonStyle(TMoonStyle style)
{
    if (style == moonStyle_) return;
    moonStyle_ = style;
    RebuildPicture();
}

void TMoon::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    PictureChanged();
}

QSize TMoon::sizeHint() const { return picture_.size(); }

void TMoon::paintEvent(QPaintEvent*)
{
    // On a screen of twice the density the picture drawn at twice the size;
    // otherwise every picture pixel becomes a block of screen pixels, never
    // a blur.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (devicePixelRatioF() > 1 && !sharpPicture_.isNull()) painter.drawImage(QPoint(0, 0), sharpPicture_);
    else painter.drawImage(QPoint(0, 0), picture_);
}

void TMoon::RebuildPicture()
{
    const MoonGeometryRow& geometry = GeometryOf(moonSize_);
    picture_ = LoadResource(MoonPictureName(moonStyle_, moonSize_));
    DrawShadow(picture_, geometry.centreX, geometry.centreY, geometry.radius, geometry.markerX,
               geometry.markerY);
    RotateBitmap(picture_, rotation_);
    RebuildSharpPicture();
    PictureChanged();
    emit PictureRebuilt();
}

void TMoon::RebuildSharpPicture()
{
    sharpPicture_ = LoadMoonPicture(MoonPictureName(moonStyle_, moonSize_) + QStringLiteral("_2X"));
    if (sharpPicture_.isNull()) return;
    // Every place doubled: the centre of a pixel falls on the corner shared
    // by the four that replace it, the marker covers those four.
    const MoonGeometryRow& g = GeometryOf(moonSize_);
    if (LandingSiteMarked(showApollo11_, date_)) {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) sharpPicture_.setPixel(2 * g.markerX + dx, 2 * g.markerY + dy, qRgb(255, 0, 0));
    }
    DrawPhaseShadow(sharpPicture_, 2 * g.centreX + 1, 2 * g.centreY + 1, 2 * g.radius + 1, phaseAngle_);
    RotateBitmap(sharpPicture_, rotation_);
    sharpPicture_.setDevicePixelRatio(2);
}

void TMoon::DrawShadow(QImage& canvas, int centreX, int centreY, int radius, int markerX,
                       int markerY) const
{
    if (LandingSiteMarked(showApollo11_, date_) && canvas.rect().contains(markerX, markerY))
        canvas.setPixel(markerX, markerY, qRgb(255, 0, 0));
    DrawPhaseShadow(canvas, centreX, centreY, radius, phaseAngle_);
}

QImage TMoon::LoadResource(const QString& name)
{
    resourceBitmap_ = LoadMoonPicture(name);
    return resourceBitmap_;
}

void TMoon::PictureChanged()
{
    if (autoSize_) resize(picture_.size());
    updateGeometry();
    update();
}

}  // namespace mooncomp

/*
 * Paints a tiled background and keeps it as large as its parent by filtering the parent's resize
 * events.
 */
#include "app/window/widgets/tiled_picture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace veltrano {

TiledPicture::TiledPicture(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The parent must not be null: its size is read here.
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

void TiledPicture::SetSharpPicture(QPixmap sharp)
{
    // At ratio 2 a picture of 200 pixels covers 100 logical ones, so both drawings tile alike.
    sharp.setDevicePixelRatio(2);
    sharp_ = sharp;
    update();
}

const QPixmap& TiledPicture::PictureFor(qreal ratio) const
{
    // Any ratio above 1, such as 1.25, takes the sharp picture.
    return ratio > 1 && !sharp_.isNull() ? sharp_ : picture_;
}

void TiledPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawTiledPixmap(rect(), PictureFor(devicePixelRatioF()));
}

bool TiledPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace veltrano

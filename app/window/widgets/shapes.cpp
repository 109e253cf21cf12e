/*
 * Two decorative widgets that paint themselves from their current size and let mouse events
 * through.
 */
#include "app/window/widgets/shapes.h"

#include <QPainter>

namespace veltrano {

RectangleShape::RectangleShape(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(outline_);
    // A one-pixel pen draws one pixel beyond the rectangle's size, so a width of 10 is drawn as 9
    // to cover pixels 0 to 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

BevelFrame::BevelFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn last, so the top-right and bottom-left corner pixels are light.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

}  // namespace veltrano

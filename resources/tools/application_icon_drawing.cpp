/*
 * Paints the icon in layers, each over the last: a rimmed disc with a radial gradient, a crescent,
 * then a star. Coordinates are given on a 32-pixel design and multiplied by one factor, with lower
 * limits that keep thin parts visible at small sizes.
 */
#include "application_icon_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace window_artwork {

QImage DrawApplicationIcon(int size)
{
    const double s = size / 32.0;  // the design is laid out on 32 pixels
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool small = size < 32;
    const double rim = small ? 1.0 : 1.5 * s;
    // At 16 pixels the ellipse runs from 0.5 to 15.5, and the one-pixel pen covers exactly 0 to
    // 16.
    const double inset = small ? 0.5 : s;  // a one-pixel rim centred on a pixel's middle
    QRadialGradient night(QPointF(12 * s, 10 * s), 22 * s);
    night.setColorAt(0, QColor(34, 46, 120));
    night.setColorAt(1, QColor(6, 8, 40));
    painter.setPen(QPen(QColor(200, 170, 80), rim));
    painter.setBrush(night);
    painter.drawEllipse(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));

    QPainterPath crescent;
    crescent.addEllipse(QPointF(14 * s, 16 * s), 10 * s, 10 * s);
    QPainterPath bite;
    bite.addEllipse(QPointF(19 * s, 13 * s), 8.5 * s, 8.5 * s);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 236, 190));
    painter.drawPath(crescent.subtracted(bite));

    // An eight-pointed spark; never thinner than a pixel across.
    QPainterPath spark;
    const QPointF centre(22 * s, 10 * s);
    // At 16 pixels the factor is 0.5, so 2.25 is raised to 2.5 and 0.7 to 0.8.
    const double outer = std::max(4.5 * s, 2.5), inner = std::max(1.4 * s, 0.8);
    for (int k = 0; k < 8; ++k) {
        const double angle = k * 45.0 * std::numbers::pi / 180.0;
        // Even steps are tips and odd ones notches, giving four points; step 0 points straight up,
        // since y grows downwards.
        const double radius = k % 2 == 0 ? outer : inner;
        const QPointF p = centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
        if (k == 0) spark.moveTo(p);
        else spark.lineTo(p);
    }
    spark.closeSubpath();
    painter.setBrush(QColor(255, 250, 230));
    painter.drawPath(spark);
    painter.end();
    return image;
}

}  // namespace window_artwork

#include "app/window/widgets/gradient_strip.h"

#include <QPainter>

#include <algorithm>

namespace veltrano {
namespace {

constexpr int Bands = 256;

// The colour of band i of 256: the start colour blended towards the end colour.
QColor BandColor(QColor from, QColor to, int band)
{
    auto channel = [band](int a, int b) { return a + (b - a) * band / (Bands - 1); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The band shown on row y of a strip `height` rows high: the first row shows
// the first band and the last row the last one.
int BandOfRow(int y, int height)
{
    if (height <= 1) return 0;
    return std::clamp((y * (Bands - 1) + (height - 1) / 2) / (height - 1), 0, Bands - 1);
}

}  // namespace

GradientStrip::GradientStrip(QColor startColor, QColor endColor, bool reversed, QWidget* parent)
    : QWidget(parent), startColor_(startColor), endColor_(endColor), reversed_(reversed)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor GradientStrip::ColorAtRow(int y) const
{
    const int band = BandOfRow(y, height());
    return reversed_ ? BandColor(endColor_, startColor_, band) : BandColor(startColor_, endColor_, band);
}

void GradientStrip::RebuildBuffer()
{
    // Built in device pixels, so that a scaled screen still gets one band
    // edge per device row rather than a stretched copy.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    buffer_ = QPixmap(pixels);
    QPainter painter(&buffer_);
    const QColor from = reversed_ ? endColor_ : startColor_;
    const QColor to = reversed_ ? startColor_ : endColor_;
    for (int y = 0; y < pixels.height(); ++y)
        painter.fillRect(0, y, pixels.width(), 1, BandColor(from, to, BandOfRow(y, pixels.height())));
    painter.end();
    buffer_.setDevicePixelRatio(ratio);
}

void GradientStrip::paintEvent(QPaintEvent*)
{
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (buffer_.size() != pixels) RebuildBuffer();
    QPainter painter(this);
    painter.drawPixmap(0, 0, buffer_);
}

}  // namespace veltrano

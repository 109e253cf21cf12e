#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace veltrano {

// A strip filled with a vertical blend from a start colour at the top to an
// end colour at the bottom (or the other way round), in 256 bands. The blend
// is drawn once into an off-screen buffer and then only copied.
class GradientStrip : public QWidget {
    Q_OBJECT
public:
    GradientStrip(QColor startColor, QColor endColor, bool reversed, QWidget* parent);

    // The colour of the band that covers row y (device-independent pixels).
    QColor ColorAtRow(int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RebuildBuffer();

    QColor startColor_;
    QColor endColor_;
    bool reversed_;
    QPixmap buffer_;
};

}  // namespace veltrano

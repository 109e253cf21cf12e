#pragma once

#include <QPixmap>
#include <QWidget>

namespace veltrano {

// A picture repeated from the top-left corner until it covers the whole of
// its parent, whose size it follows. On a screen of twice the density or
// more it repeats the same picture drawn at twice the size, when it has one.
class TiledPicture : public QWidget {
    Q_OBJECT
public:
    TiledPicture(const QPixmap& picture, QWidget* parent);

    const QPixmap& Picture() const { return picture_; }
    // The drawing at twice the size; its pixel ratio is set to 2.
    void SetSharpPicture(QPixmap sharp);
    // The drawing shown at a device pixel ratio.
    const QPixmap& PictureFor(qreal ratio) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap picture_;
    QPixmap sharp_;
};

}  // namespace veltrano

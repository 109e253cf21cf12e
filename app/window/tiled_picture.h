#pragma once

#include <QPixmap>
#include <QWidget>

namespace veltrano {

// A picture repeated from the top-left corner until it covers the whole of
// its parent, whose size it follows.
class TiledPicture : public QWidget {
    Q_OBJECT
public:
    TiledPicture(const QPixmap& picture, QWidget* parent);

    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace veltrano

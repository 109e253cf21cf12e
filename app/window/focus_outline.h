#pragma once

#include <QColor>
#include <QWidget>

namespace veltrano {

// A frame drawn over a control while it has the keyboard focus, for controls
// whose style draws a focus that does not show on their dark background. It
// lies over the whole control and lets every mouse event through.
class FocusOutline : public QWidget {
    Q_OBJECT
public:
    FocusOutline(QWidget* control, QColor color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace veltrano

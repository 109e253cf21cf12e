#pragma once

#include <functional>

#include <QColor>
#include <QWidget>

namespace veltrano {

// A one-pixel frame drawn over a control while a condition holds: that it has
// the keyboard focus, where the style's focus does not show on a dark
// background, or that its content is not valid. It lies over the whole
// control, lets every mouse event through, and is drawn again whenever the
// control's focus or palette changes.
class Outline : public QWidget {
    Q_OBJECT
public:
    Outline(QWidget* control, QColor color, std::function<bool()> shown);

    // The frame while the control has the focus.
    static Outline* ForFocus(QWidget* control, QColor color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    std::function<bool()> shown_;
};

}  // namespace veltrano

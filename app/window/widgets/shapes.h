#pragma once

#include <QColor>
#include <QWidget>

namespace veltrano {

// A filled rectangle with a one-pixel outline inside its bounds.
class RectangleShape : public QWidget {
    Q_OBJECT
public:
    RectangleShape(QColor fill, QColor outline, QWidget* parent);


protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor outline_;
};

// A lowered box: shadow on the top and left edges, highlight on the right and
// bottom ones, in the system's button colours.
class BevelFrame : public QWidget {
    Q_OBJECT
public:
    explicit BevelFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace veltrano

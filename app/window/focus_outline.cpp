/*
 * Covers a control with a child widget that filters the control's events, following its size and
 * repainting the frame when the focus changes.
 */
#include "app/window/focus_outline.h"

#include <QEvent>
#include <QPainter>

namespace veltrano {

FocusOutline::FocusOutline(QWidget* control, QColor color) : QWidget(control), color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
    control->installEventFilter(this);
    raise();
}

bool FocusOutline::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(static_cast<QWidget*>(watched)->rect());
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusOutline::paintEvent(QPaintEvent*)
{
    if (!parentWidget()->hasFocus()) return;
    QPainter painter(this);
    painter.setPen(color_);
    // A one-pixel pen paints one pixel beyond the rectangle's width and height, so a 100 by 20
    // control needs 99 by 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace veltrano

/*
 * A child widget laid over a control frames it while a given condition holds. It filters the
 * control's events to follow its size and to repaint on a change of focus or palette; a condition
 * that depends on anything else is asked again only at the next repaint.
 */
#include "app/window/widgets/outline.h"

#include <QEvent>
#include <QPainter>

namespace veltrano {

Outline::Outline(QWidget* control, QColor color, std::function<bool()> shown)
    : QWidget(control), color_(color), shown_(std::move(shown))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
    control->installEventFilter(this);
    // Puts the frame above the children the control already has.
    raise();
}

Outline* Outline::ForFocus(QWidget* control, QColor color)
{
    return new Outline(control, color, [control] { return control->hasFocus(); });
}

bool Outline::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(static_cast<QWidget*>(watched)->rect());
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Outline::paintEvent(QPaintEvent*)
{
    if (!shown_()) return;
    QPainter painter(this);
    painter.setPen(color_);
    // A one-pixel pen reaches one pixel beyond the rectangle's size, hence the shrinking at right
    // and bottom.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace veltrano

/*
 * Adds a link's behaviour to a caption label: its colour follows the mouse, and a click or key
 * press passes the address to an opener owned by the label. A failure comes back from the opener
 * as a signal and goes out again as OpenFailed.
 */
#include "app/window/widgets/hyperlink_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace veltrano {

HyperlinkLabel::HyperlinkLabel(const QString& caption, const QUrl& address, QWidget* parent)
    : CaptionLabel(caption, parent), address_(address), opener_(new DesktopOpener(this))
{
    Underline();
    SetTextColor(LinkColor());
    setCursor(Qt::PointingHandCursor);
    connect(opener_, &DesktopOpener::Failed, this, &HyperlinkLabel::OpenFailed);
}

void HyperlinkLabel::changeEvent(QEvent* event)
{
    // Whatever font the link is given, it stays underlined.
    if (event->type() == QEvent::FontChange && !font().underline()) Underline();
    CaptionLabel::changeEvent(event);
}

void HyperlinkLabel::Underline()
{
    // Setting the font sends another FontChange; changeEvent then finds the underline in place,
    // which ends the recursion.
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void HyperlinkLabel::enterEvent(QEnterEvent* event)
{
    SetTextColor(HoverColor());
    CaptionLabel::enterEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event)
{
    SetTextColor(LinkColor());
    CaptionLabel::leaveEvent(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button after dragging the pointer off the label opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        opener_->Open(address_);
    CaptionLabel::mouseReleaseEvent(event);
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        opener_->Open(address_);
        // The key counts as handled and does not reach the base class.
        return;
    }
    CaptionLabel::keyPressEvent(event);
}

void HyperlinkLabel::paintEvent(QPaintEvent* event)
{
    // The text is painted first, so that the focus frame lies on top of it.
    CaptionLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace veltrano

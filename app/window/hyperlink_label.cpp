/*
 * A caption that acts as a link: pointer events switch its colour, a left click hands the address
 * to the opener, and the opener's failures go on to OpenFailed.
 */
#include "app/window/hyperlink_label.h"

#include <QMouseEvent>

namespace veltrano {

HyperlinkLabel::HyperlinkLabel(const QString& caption, const QUrl& address, QWidget* parent)
    : CaptionLabel(caption, parent), address_(address), opener_(new DesktopOpener(this))
{
    Underline();
    SetTextColor(LinkColor());
    setCursor(Qt::PointingHandCursor);
    connect(opener_, &DesktopOpener::Failed, this, &HyperlinkLabel::OpenFailed);
}

// Underline() sets the font and so brings a further FontChange here; the underline test ends that
// recursion.
void HyperlinkLabel::changeEvent(QEvent* event)
{
    // Whatever font the link is given, it stays underlined.
    if (event->type() == QEvent::FontChange && !font().underline()) Underline();
    CaptionLabel::changeEvent(event);
}

void HyperlinkLabel::Underline()
{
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
    // Qt sends the release to the widget that was pressed, even outside it, so dragging off the
    // link before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        opener_->Open(address_);
    CaptionLabel::mouseReleaseEvent(event);
}

}  // namespace veltrano

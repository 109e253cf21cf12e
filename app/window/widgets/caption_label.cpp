/*
 * Keeps the caption as given apart from the text drawn, and refits an auto-sized label when its
 * caption, font or style changes.
 */
#include "app/window/widgets/caption_label.h"

#include <QEvent>

namespace veltrano {

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    // Otherwise QLabel could take a caption with markup characters for rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetCaption(caption);
}

void CaptionLabel::SetCaption(const QString& caption)
{
    caption_ = caption;
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    AdjustBounds();
}

void CaptionLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustBounds();
}

void CaptionLabel::SetTextColor(QColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void CaptionLabel::SetBackground(QColor color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void CaptionLabel::SetTransparent()
{
    setAutoFillBackground(false);
}

void CaptionLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The base class has handled the event first, so the size hint already reflects the new font
    // or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) AdjustBounds();
}

void CaptionLabel::AdjustBounds()
{
    if (!autoSize_) return;
    const QSize wanted = sizeHint();
    // Taken before the resize: a right-aligned label at x 100, 50 wide, that needs 70 moves to x
    // 80 and still ends at 150.
    const int right = x() + width();
    const int left = (alignment() & Qt::AlignRight) ? right - wanted.width() : x();
    setGeometry(left, y(), wanted.width(), wanted.height());
}

}  // namespace veltrano

#pragma once

#include <QUrl>

#include "app/window/widgets/caption_label.h"
#include "app/window/services/desktop_opener.h"

namespace veltrano {

// A link: blue underlined text with a hand cursor, red while the mouse is over
// it; a click, or Enter or Space while it has the focus, hands its address to
// the desktop's opener, and OpenFailed tells when nothing could show it. With
// the focus it wears a dotted frame.
class HyperlinkLabel : public CaptionLabel {
    Q_OBJECT
public:
    HyperlinkLabel(const QString& caption, const QUrl& address, QWidget* parent);

    QUrl Address() const { return address_; }

    static QColor LinkColor() { return QColor(0x00, 0x00, 0xFF); }
    static QColor HoverColor() { return QColor(0xFF, 0x00, 0x00); }

signals:
    void OpenFailed(const QUrl& address);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Underline();

    QUrl address_;
    DesktopOpener* opener_;
};

}  // namespace veltrano

#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace veltrano {

// A label as the window's design describes it: a caption that may run over
// several lines (CR LF between them), either sized to its caption or of a
// fixed size, opaque on a background colour or transparent. A label sized to
// its caption keeps its left edge, or its right edge when right-aligned.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const QString& caption, QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // Text colour, and the background colour of an opaque label.
    void SetTextColor(QColor color);
    void SetBackground(QColor color);
    void SetTransparent();
    bool Transparent() const { return !autoFillBackground(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();

    QString caption_;
    bool autoSize_ = true;
};

}  // namespace veltrano

#pragma once

// What the pages of the window share: the page itself, added to the tabs, and
// the parts their designs are made of (labels, backgrounds, shapes, strips)
// in the design's colours.

#include <optional>

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class QTabWidget;

namespace veltrano {

class CaptionLabel;
class GradientStrip;
class RectangleShape;
class TiledPicture;

// A page of the window: named, of the size the tabs give every page, and
// added as the last tab. Each page makes its controls in its constructor.
class DesignPage : public QWidget {
public:
    DesignPage(QTabWidget* tabs, const char* name, const QString& caption);
};

namespace colors {
inline const QColor Black(0x00, 0x00, 0x00);
inline const QColor White(0xFF, 0xFF, 0xFF);
inline const QColor Aqua(0x00, 0xFF, 0xFF);
inline const QColor Yellow(0xFF, 0xFF, 0x00);
inline const QColor Lime(0x00, 0xFF, 0x00);
inline const QColor Red(0xFF, 0x00, 0x00);
inline const QColor Blue(0x00, 0x00, 0xFF);
inline const QColor Navy(0x00, 0x00, 0x80);
inline const QColor Teal(0x00, 0x80, 0x80);
inline const QColor Olive(0x80, 0x80, 0x00);
inline const QColor Silver(0xC0, 0xC0, 0xC0);
inline const QColor Grey(0x80, 0x80, 0x80);
inline const QColor DimYellow(0xAA, 0xAA, 0x00);
inline const QColor DimAqua(0x00, 0xAA, 0xAA);
inline const QColor DeepBlue(0x00, 0x00, 0xA0);
}  // namespace colors

// The design's font size of the window's texts, in pixels.
inline constexpr int DefaultFontPixels = 11;

enum class Sizing { ToCaption, Fixed };

// A label; without a background colour it is transparent.
CaptionLabel* AddLabel(QWidget* page, const char* name, QRect bounds, const QString& caption, QColor text,
                       std::optional<QColor> background, Sizing sizing = Sizing::ToCaption,
                       Qt::Alignment alignment = Qt::AlignLeft);
// A picture of the window: "name.png" drawn at the design's size, and
// "name@2x.png" drawn at twice it for screens of twice the density.
QPixmap DesignPicture(const char* name, bool sharp);
TiledPicture* AddBackground(QWidget* page, const char* name, const char* picture);
RectangleShape* AddShape(QWidget* page, const char* name, QRect bounds, QColor fill, QColor outline);
GradientStrip* AddGradient(QWidget* page, const char* name, QRect bounds, QColor top, QColor bottom, bool reversed);
// The colours of an edit field; a drop-down list's button takes them too.
void SetColors(QWidget* widget, QColor background, QColor text, bool button = false);

}  // namespace veltrano

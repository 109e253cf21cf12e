#pragma once

#include <QProxyStyle>

namespace veltrano {

// The page control's look: tabs drawn as flat buttons (the current one
// pressed), no frame around the pages, and every page of the same size at a
// fixed place under the tabs.
class FlatTabStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int PageMargin = 4;   // left, right and bottom of the pages
    static constexpr int TabsHeight = 27;  // from the top to the pages

    FlatTabStyle();

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

}  // namespace veltrano

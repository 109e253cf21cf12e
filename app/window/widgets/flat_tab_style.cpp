/*
 * Changes the geometry and drawing of tab widgets on top of the Fusion style, which handles what
 * is not overridden here. The page area and the tab bar get fixed offsets, the tabs get the same
 * height as the bar, and the drawing methods paint the buttons and leave out the frames. The
 * constants depend on each other: TabTop 3 and TabHeight 20 leave 4 of the 27 pixels of TabsHeight
 * between tabs and pages.
 */
#include "app/window/widgets/flat_tab_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <qdrawutil.h>

namespace veltrano {
namespace {

constexpr int TabTop = 3;
constexpr int TabHeight = 20;

}  // namespace

// The proxy style takes ownership of the base style it is given.
FlatTabStyle::FlatTabStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect FlatTabStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect whole = option->rect;
    switch (element) {
    case SE_TabWidgetTabPane:
    case SE_TabWidgetTabContents:
        // In a widget of 300 by 200 at the origin, the pages start at x 4, y 27 and are 292 wide
        // and 169 high.
        return QRect(whole.left() + PageMargin, whole.top() + TabsHeight, whole.width() - 2 * PageMargin,
                     whole.height() - TabsHeight - PageMargin);
    case SE_TabWidgetTabBar: {
        // Only the width is taken from the base style; position and height are fixed.
        QRect bar = QProxyStyle::subElementRect(element, option, widget);
        return QRect(whole.left() + PageMargin, whole.top() + TabTop, bar.width(), TabHeight);
    }
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

QSize FlatTabStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab) result.setHeight(TabHeight);
    return result;
}

void FlatTabStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // The tab's text is a separate element and still comes from the base style.
    if (element != CE_TabBarTabShape) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A flat button: pressed when current, raised under the mouse, flat otherwise.
    const QRect button = option->rect.adjusted(1, 0, -1, 0);
    const QPalette& palette = option->palette;
    // Tested before the mouse, so the current tab stays pressed while the pointer is over it.
    if (option->state & State_Selected) {
        painter->fillRect(button, palette.brush(QPalette::Midlight));
        qDrawShadePanel(painter, button, palette, true, 1);
    } else if (option->state & State_MouseOver) {
        qDrawShadePanel(painter, button, palette, false, 1);
    }
    // A thin separator after each button, as between toolbar buttons.
    painter->setPen(palette.color(QPalette::Dark));
    // The button is inset by one pixel at each side, which leaves this last column free for the
    // line.
    painter->drawLine(option->rect.right(), button.top() + 3, option->rect.right(), button.bottom() - 3);
}

void FlatTabStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_FrameTabWidget || element == PE_FrameTabBarBase) return;  // no frames
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace veltrano

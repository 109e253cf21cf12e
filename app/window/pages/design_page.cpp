/*
 * Makes the parts the pages are built from: the page itself, placed in the tabs, and labels,
 * backgrounds, shapes and strips. Each Add function makes a widget as a child of the page, which
 * then owns it, gives it its object name and returns it for further settings.
 */
#include "app/window/pages/design_page.h"

#include <QTabWidget>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/gradient_strip.h"
#include "app/window/widgets/shapes.h"
#include "app/window/widgets/tiled_picture.h"

namespace veltrano {

namespace {

constexpr QSize PageSize(614, 342);  // what the tabs give every page

}  // namespace

DesignPage::DesignPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    setObjectName(QLatin1String(name));
    resize(PageSize);
    // The tabs become the page's parent and own it. Pages are appended, so the order in which they
    // are made is the order of the tabs.
    tabs->addTab(this, caption);
}

CaptionLabel* AddLabel(QWidget* page, const char* name, QRect bounds, const QString& caption, QColor text,
                       std::optional<QColor> background, Sizing sizing, Qt::Alignment alignment)
{
    auto* label = new CaptionLabel(QString(), page);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    label->setAlignment(alignment | Qt::AlignTop);
    label->SetTextColor(text);
    if (background) label->SetBackground(*background);
    else label->SetTransparent();
    label->SetAutoSize(sizing == Sizing::ToCaption);
    // The caption comes last, when the colours and the sizing rule are already in place for it.
    label->SetCaption(caption);
    return label;
}

QPixmap DesignPicture(const char* name, bool sharp)
{
    return QPixmap(QStringLiteral(":/window/%1%2.png").arg(QLatin1String(name), sharp ? "@2x" : ""));
}

TiledPicture* AddBackground(QWidget* page, const char* name, const char* picture)
{
    auto* tile = new TiledPicture(DesignPicture(picture, false), page);
    tile->SetSharpPicture(DesignPicture(picture, true));
    tile->setObjectName(QLatin1String(name));
    return tile;
}

RectangleShape* AddShape(QWidget* page, const char* name, QRect bounds, QColor fill, QColor outline)
{
    auto* shape = new RectangleShape(fill, outline, page);
    shape->setObjectName(QLatin1String(name));
    shape->setGeometry(bounds);
    return shape;
}

GradientStrip* AddGradient(QWidget* page, const char* name, QRect bounds, QColor top, QColor bottom, bool reversed)
{
    auto* strip = new GradientStrip(top, bottom, reversed, page);
    strip->setObjectName(QLatin1String(name));
    strip->setGeometry(bounds);
    return strip;
}

void SetColors(QWidget* widget, QColor background, QColor text, bool button)
{
    // Starting from the widget's own palette keeps the roles not set here, such as the selection's
    // colours.
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    if (button) {
        p.setColor(QPalette::Button, background);
        p.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(p);
}

}  // namespace veltrano

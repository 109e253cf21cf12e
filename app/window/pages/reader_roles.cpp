#include "app/window/pages/reader_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "mooncomp/tmoon.h"

namespace veltrano {
namespace {

// A widget that only decorates: no name, and not shown to readers.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State hidden = QAccessibleWidget::state();
        hidden.invisible = true;
        return hidden;
    }
};

constexpr char DecorationProperty[] = "veltranoDecoration";

QAccessibleInterface* PicturesAndDecorations(const QString&, QObject* object)
{
    if (auto* moon = qobject_cast<mooncomp::TMoon*>(object)) return new QAccessibleWidget(moon, QAccessible::Graphic);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(DecorationProperty).toBool()) return new DecorationAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallReaderRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(PicturesAndDecorations);
        return true;
    }();
    Q_UNUSED(installed);
}

void MarkAsDecoration(QWidget* widget)
{
    InstallReaderRoles();
    widget->setProperty(DecorationProperty, true);
    // The widget's interface may have been made with the widget: it is made
    // anew, as a decoration.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace veltrano

/*
 * Keeps whole lines as the items and swaps in the short name just as the closed box is painted.
 */
#include "app/window/widgets/places_box.h"

#include <QStyleOptionComboBox>

#include "app/engine/text/angle_text.h"

namespace veltrano {

PlacesBox::PlacesBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

QString PlacesBox::ShownText() const
{
    const QString name = PlaceName(currentText());
    return name.isEmpty() ? currentText() : name;
}

void PlacesBox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    // Replaced after the base call, which fills in the full line.
    option->currentText = ShownText();
}

}  // namespace veltrano

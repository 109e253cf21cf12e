#pragma once

#include <QComboBox>

namespace veltrano {

// The list of places: each item is a whole line of the places file, as the
// open list shows it; the closed box shows the chosen place's name, which
// fits where its coordinates would be cut, and the whole line as its
// tooltip. A line without a name is shown whole.
class PlacesBox : public QComboBox {
    Q_OBJECT
public:
    explicit PlacesBox(QWidget* parent);

    // What the closed box shows.
    QString ShownText() const;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
};

}  // namespace veltrano

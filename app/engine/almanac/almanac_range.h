#pragma once

#include <QDate>

namespace veltrano {

// The days whose whole almanac (every label and the week's planetary hours)
// can be computed. The first is the first day a date can hold; after the
// last, the next March equinox falls in year 10000, which no date holds.
inline QDate FirstAlmanacDate()
{
    return QDate(1, 1, 1);
}

inline QDate LastAlmanacDate()
{
    return QDate(9999, 3, 20);
}

}  // namespace veltrano

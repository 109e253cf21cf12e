#pragma once

#include <QMetaProperty>
#include <QObject>

namespace mooncomp {

// Whether a property is written with a window layout. A property declared
// STORED is, unless its class names, in a class info "<property>.storedWhen",
// a Boolean property that must be true for it to be.
bool IsPropertyStored(const QObject& object, const QMetaProperty& property);

}  // namespace mooncomp

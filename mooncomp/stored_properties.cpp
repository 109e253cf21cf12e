/*
 * Checks the declared STORED flag first, then the class info: "Date.storedWhen" names
 * "DateStored", whose current value on the object decides.
 */
#include "mooncomp/stored_properties.h"

#include <QByteArray>

namespace mooncomp {

bool IsPropertyStored(const QObject& object, const QMetaProperty& property)
{
    if (!property.isStored()) return false;
    const QMetaObject* meta = object.metaObject();
    const int info = meta->indexOfClassInfo(QByteArray(property.name()) + ".storedWhen");
    if (info < 0) return true;
    return object.property(meta->classInfo(info).value()).toBool();
}

}  // namespace mooncomp

#pragma once

#include <QString>

namespace veltrano {

// A place's name as people type it: blanks of any kind (a no-break space, an
// underscore) as one space, letters in any case.
QString PlaceNameKey(const QString& name);

// The same without accents and with the letters that have no accent to drop
// written plainly ("Forli" for "Forlì", "Tromso" for "Tromsø").
QString PlainPlaceNameKey(const QString& name);

}  // namespace veltrano

#pragma once

#include <QString>

#include "astro/types.h"

namespace veltrano {

// The run time's integer conversion: leading blanks and one sign, decimal
// digits, nothing after them, within 32 bits. Raises astro::EConvertError
// "'%s' is not a valid integer value".
int StrToInt(const QString& text);

// The fields of an angle text "degrees[:minutes[:seconds]]" as read; a "-"
// anywhere makes the angle negative. Raises astro::EConvertError on a bad field.
struct AngleFields {
    int Degrees = 0;
    int Minutes = 0;
    int Seconds = 0;
    bool Negative = false;
};
AngleFields ParseAngleFields(const QString& text);

// The angle in decimal degrees: the fields above, each with the angle's sign.
astro::Extended AngleFromFields(const AngleFields& fields);

// Both steps above at once.
astro::Extended ParseAngleText(const QString& text);

// The 1-based position of the n-th occurrence of sub in s (occurrences may
// overlap); past the end of s by the number missing when fewer exist; 0 for n = 0.
int NthPos(const QString& sub, const QString& s, int n);

// The texts of a line of the places list: the latitude between the first
// blank and the first comma, the longitude after the first comma, up to a
// second comma followed by the place's time zone when the line has one.
struct PlaceLineTexts {
    bool Blank = true;  // the line holds only blanks: choosing it does nothing
    QString Latitude;
    QString Longitude;
    QString Zone;  // a name of the tz database; empty: the computer's zone
};
PlaceLineTexts SplitPlaceLine(const QString& line);

// The name of a places line: the text before its first blank.
QString PlaceName(const QString& line);

}  // namespace veltrano

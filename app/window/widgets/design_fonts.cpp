#include "app/window/widgets/design_fonts.h"

#include <cmath>

namespace veltrano {

QFont SansSerifFont(int designPixels, bool bold)
{
    // MS Sans Serif at 11 pixels has capitals 8 pixels high and small letters
    // 6: DejaVu Sans Condensed has both at 10 pixels, and its texts are no
    // wider. (Liberation Sans at 11 pixels runs past the boxes by up to 5 %.)
    QFont font(QString::fromLatin1(SansSerifFamily));
    font.setPixelSize(static_cast<int>(std::lround(designPixels * 10.0 / 11.0)));
    font.setBold(bold);
    return font;
}

QFont SerifFont(int designPixels)
{
    // Liberation Serif has Times New Roman's advance widths; unrounded they
    // add up to a pixel or two more per caption than the rounded widths the
    // design was measured with, which a 2 % tighter spacing takes back.
    QFont font(QString::fromLatin1(SerifFamily));
    font.setPixelSize(designPixels);
    font.setLetterSpacing(QFont::PercentageSpacing, 98);
    return font;
}

}  // namespace veltrano

#include "app/window/design_fonts.h"

#include <QStringList>

namespace veltrano {
namespace {

const QString SansSerifFamily = QStringLiteral("MS Sans Serif");
const QString SerifFamily = QStringLiteral("Times New Roman");

// Liberation Serif has the metrics of Times New Roman; Liberation Sans is the
// closest in width to MS Sans Serif at the window's small sizes.
void InstallSubstitutesOnce()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(SansSerifFamily, {QStringLiteral("Liberation Sans"),
                                                     QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(SerifFamily, {QStringLiteral("Liberation Serif"),
                                                 QStringLiteral("DejaVu Serif")});
        return true;
    }();
    (void)installed;
}

QFont DesignFont(const QString& family, int pixelSize, bool bold)
{
    InstallSubstitutesOnce();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont SansSerifFont(int pixelSize, bool bold)
{
    return DesignFont(SansSerifFamily, pixelSize, bold);
}

QFont SerifFont(int pixelSize)
{
    return DesignFont(SerifFamily, pixelSize, false);
}

}  // namespace veltrano

/*
 * Builds resource names from style and size and loads the bitmaps behind them, registering the
 * embedded resource once, before the first load.
 */
#include "mooncomp/moon_pictures.h"

#include <array>
#include <mutex>

// Resources compiled into a static library are registered only on request.
static void RegisterMoonPictures() { Q_INIT_RESOURCE(moon); }

namespace mooncomp {

namespace {

QString SizeSuffix(TMoonSize size)
{
    // Indexed by TMoonSize, so the order must follow that enum: ms16 is 2 and gives "TINY".
    constexpr std::array<const char*, 3> kSuffixes = {"LARGE", "SMALL", "TINY"};
    return QString::fromLatin1(kSuffixes[size]);
}

}  // namespace

QString MoonPictureName(TMoonStyle style, TMoonSize size)
{
    return (style == msColor ? QStringLiteral("MOON_COLOR_") : QStringLiteral("MOON_")) + SizeSuffix(size);
}

QString MoonMaskName(TMoonSize size) { return QStringLiteral("MOON_BW_") + SizeSuffix(size); }

QImage LoadMoonPicture(const QString& name)
{
    static std::once_flag registered;
    std::call_once(registered, RegisterMoonPictures);
    // A null image stays null through the conversion, so callers can test for it.
    return QImage(QStringLiteral(":/") + name, "BMP").convertToFormat(QImage::Format_RGB32);
}

}  // namespace mooncomp

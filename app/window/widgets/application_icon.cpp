/*
 * Gathers several sizes in one icon, from which Qt picks by the size asked for.
 */
#include "app/window/widgets/application_icon.h"

#include <QPixmap>

namespace veltrano {

QIcon ApplicationIcon()
{
    const QPixmap picture(QStringLiteral(":/window/icon.png"));
    QIcon icon(picture);
    icon.addPixmap(QPixmap(QStringLiteral(":/window/icon@2x.png")));  // drawn at 64 pixels
    // From 32 pixels these come to 96, 128 and 256.
    for (int factor : {3, 4, 8})
        icon.addPixmap(picture.scaled(picture.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation));
    return icon;
}

}  // namespace veltrano

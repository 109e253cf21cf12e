/*
 * Builds the window icon from one embedded picture plus copies enlarged 2, 3, 4 and 8 times
 * without smoothing, which keeps pixel edges sharp.
 */
#include "app/window/application_icon.h"

#include <QPixmap>

namespace veltrano {

QIcon ApplicationIcon()
{
    const QPixmap picture(QStringLiteral(":/window/icon.png"));
    QIcon icon(picture);
    for (int factor : {2, 3, 4, 8})
        icon.addPixmap(picture.scaled(picture.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation));
    return icon;
}

}  // namespace veltrano

#include "class_picture.h"

#include <QIcon>
#include <QImageReader>

QPixmap class_picture::pixmap(const QString& path)
{
    const QSize size = QImageReader(path).size();
    if (!size.isValid())
        return QPixmap(path);
    // QIcon(path) takes in the @2x file too and, with high-DPI pixmaps on,
    // hands out the one for the application's device pixel ratio.
    return QIcon(path).pixmap(size);
}

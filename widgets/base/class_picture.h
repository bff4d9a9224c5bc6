#pragma once

#include <QPixmap>
#include <QString>

// A picture file as a pixmap for this screen. On a screen scaled by 2 or more
// it is read from the name@2x file beside it where there is one, as Qt does
// for style sheets and QIcon but not for QPixmap(path); its size in device
// independent pixels is always the 1x file's, so layouts do not change.
class class_picture
{
public:
    // Null when the file cannot be read, as QPixmap(path) is.
    static QPixmap pixmap(const QString& path);
};

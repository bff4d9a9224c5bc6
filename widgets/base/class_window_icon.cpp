/*
 * Finds the selected skin's icon on every call but decodes it only when the path, modification
 * time or size is new to a static cache.
 */
#include "class_window_icon.h"

#include "class_skin_map.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QWidget>

QIcon class_window_icon::skin_icon()
{
    class_skin_map skin;
    const QString path = skin.get_path(QStringLiteral("ico"), QStringLiteral("application"),
                                       QStringLiteral("ico"), QStringLiteral("pic"));
    const QFileInfo file(path);
    if (!file.isFile())
        return QIcon();
    // Another skin, or the file written anew, is decoded again.
    static QHash<QString, QIcon> decoded;
    const QString key = path + QLatin1Char('\n') + QString::number(file.lastModified().toMSecsSinceEpoch()) +
                        QLatin1Char('\n') + QString::number(file.size());
    auto found = decoded.constFind(key);
    if (found != decoded.constEnd())
        return found.value();
    QIcon icon(path);
    // A QIcon made from an undecodable file is not null, so the empty size list is the test. The
    // null result is cached too, sparing further attempts until the file changes.
    if (icon.availableSizes().isEmpty())
        icon = QIcon();
    decoded.insert(key, icon);
    return icon;
}

void class_window_icon::apply(QWidget* window)
{
    const QIcon icon = skin_icon();
    if (!icon.isNull())
        window->setWindowIcon(icon);
}

#include "class_window_icon.h"

#include "class_skin_map.h"

#include <QIcon>
#include <QWidget>

void class_window_icon::apply(QWidget* window)
{
    class_skin_map skin;
    const QIcon icon(skin.get_path(QStringLiteral("ico"), QStringLiteral("application"),
                                   QStringLiteral("ico"), QStringLiteral("pic")));
    if (!icon.availableSizes().isEmpty())
        window->setWindowIcon(icon);
}

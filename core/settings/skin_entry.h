#pragma once

#include <QString>

// One entry of the skin list and of the language list: the folder (or
// translation file) name and the text shown for it.
struct skin_entry
{
    QString name = QStringLiteral("english");
    QString display_name = QStringLiteral("English");
};

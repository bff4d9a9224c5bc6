#pragma once

#include <QString>

// One panel's line of config/ui_plugins.xml: whether its title-bar button is
// hidden or enabled.
struct plugin_entry
{
    QString name = QStringLiteral("panel_connect");
    bool forbidden = false;
    bool enabled = true;
};

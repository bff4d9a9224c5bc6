#pragma once

#include <QMetaType>

// The panels of the main window (its host's ids, shared with the panels' info
// headers); also the index of each panel's page. A panel that joins the main
// window from its own folder takes a number after these: any int is a value.
enum UI_PLUGIN_ID : int
{
    UI_PLUGIN_LINK = 0,
    UI_PLUGIN_LOGBOOK = 1,
    UI_PLUGIN_FIX_HUB = 2,
    UI_PLUGIN_DEVICE_HUB = 3,
    UI_PLUGIN_GUIDE = 4,
    UI_PLUGIN_PREFERENCES = 5,
    UI_PLUGIN_ACCOUNTS = 6,
    UI_PLUGIN_COUNT = 7
};
Q_DECLARE_METATYPE(UI_PLUGIN_ID)

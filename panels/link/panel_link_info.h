#pragma once

// What the main window knows of panel_link: page 0, the "connect" button, and
// the connection of the panel's device reports to the window.
#include "panel_info.h"
#include "plugin_id.h"

inline const panel_row panel_link_rows[] = {
    {5, "panel_link", "signal_device_status_changed(bool,class_device_property,bool)", "main",
     "slot_device_status_changed(bool,class_device_property,bool)", false, Qt::AutoConnection},
};

inline const panel_info panel_link_info = {
    "panel_link",
    UI_PLUGIN_LINK,
    UI_PLUGIN_LINK,
    "button_connect",
    false,
    panel_link_rows,
    std::size(panel_link_rows),
    nullptr,
    0,
};

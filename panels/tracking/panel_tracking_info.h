#pragma once

// What panel_fix_hub knows of panel_tracking (continuous positioning): tab and
// page 1, and the rows made as it loads. It reads and writes the device only
// while the user is logged in, so it hears of logins and connection changes
// too (rows 9 and 10).
#include "panel_fix_hub_plugin_id.h"
#include "panel_info.h"

inline const panel_row panel_tracking_rows[] = {
    {7, "panel_tracking", "signal_continous_pos_changed(bool)", "tab_bar", "slot_content_changed(bool)",
     false, Qt::AutoConnection},
    {8, "panel_tracking", "signal_continous_pos_changed(bool)", "hub", "signal_content_changed(bool)", true,
     Qt::AutoConnection},
    {9, "hub", "signal_device_status_changed(bool,class_device_property,bool)", "panel_tracking",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {10, "hub", "signal_login_state_changed(bool)", "panel_tracking", "slot_login_status_changed(bool)",
     false, Qt::AutoConnection},
};

inline const panel_info panel_tracking_info = {
    "panel_tracking",
    UI_POSITION_PLUGIN_CONTINUOUS,
    UI_POSITION_PLUGIN_CONTINUOUS,
    nullptr,
    false,
    panel_tracking_rows,
    std::size(panel_tracking_rows),
    nullptr,
    0,
};

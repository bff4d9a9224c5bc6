#pragma once

// What the device-settings hub knows of panel_history: tab 4 ("History") on
// page 4, and the rows made as it loads (panels/device_hub has the hub's own).
#include "panel_device_hub_plugin_id.h"
#include "panel_info.h"

inline const panel_row panel_history_rows[] = {
    {17, "hub", "signal_device_status_changed_sub_setting(bool)", "panel_history",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {18, "hub", "signal_login_success(bool)", "panel_history", "slot_init_login_status(bool)", false,
     Qt::AutoConnection},
};

inline const panel_info panel_history_info = {
    "panel_history",
    PANEL_DEVICE_HUB_HISTORY,
    PANEL_DEVICE_HUB_HISTORY,
    nullptr,
    false,
    panel_history_rows,
    std::size(panel_history_rows),
    nullptr,
    0,
};

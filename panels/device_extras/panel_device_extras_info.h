#pragma once

// What the device-settings hub knows of panel_device_extras: tab 3
// ("Advanced") on page 3, and the rows made as it loads (panels/device_hub
// has the hub's own).
#include "panel_device_hub_plugin_id.h"
#include "panel_info.h"

inline const panel_row panel_device_extras_rows[] = {
    {13, "hub", "signal_login_success(bool)", "panel_device_extras", "slot_login_status_changed(bool)", false,
     Qt::AutoConnection},
    {14, "hub", "signal_device_status_changed_sub_setting(bool)", "panel_device_extras",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {15, "panel_device_extras", "signal_advance_setting_changed(bool)", "tab_bar",
     "slot_content_changed(bool)", false, Qt::AutoConnection},
    {16, "panel_device_extras", "signal_advance_setting_changed(bool)", "hub", "signal_content_changed(bool)",
     true, Qt::AutoConnection},
};

inline const panel_info panel_device_extras_info = {
    "panel_device_extras",
    PANEL_DEVICE_HUB_ADVANCED,
    PANEL_DEVICE_HUB_ADVANCED,
    nullptr,
    false,
    panel_device_extras_rows,
    std::size(panel_device_extras_rows),
    nullptr,
    0,
};

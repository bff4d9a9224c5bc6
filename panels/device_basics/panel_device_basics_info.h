#pragma once

// What the device-settings hub knows of panel_device_basics: tab 2
// ("General") on page 2. Its rows are made as it loads; the late rows when
// every tab has loaded, merged by number with the hub's own (panels/device_hub).
#include "panel_device_hub_plugin_id.h"
#include "panel_info.h"

inline const panel_row panel_device_basics_rows[] = {
    {8, "hub", "signal_login_success(bool)", "panel_device_basics", "slot_login_status_changed(bool)", false,
     Qt::AutoConnection},
    {9, "hub", "signal_device_status_changed_sub_setting(bool)", "panel_device_basics",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {10, "panel_device_basics", "signal_log_location_changed()", "hub", "signal_log_location_changed()", true,
     Qt::AutoConnection},
    {11, "panel_device_basics", "signal_general_setting_changed(bool)", "tab_bar",
     "slot_content_changed(bool)", false, Qt::AutoConnection},
    {12, "panel_device_basics", "signal_general_setting_changed(bool)", "hub", "signal_content_changed(bool)",
     true, Qt::AutoConnection},
};

inline const panel_row panel_device_basics_late_rows[] = {
    {33, "panel_device_basics", "signal_host_weight_change()", "hub", "signal_host_weight_change()", true,
     Qt::AutoConnection},
    {34, "panel_device_basics", "signal_update_device_name(QString)", "hub",
     "signal_update_device_name(QString)", true, Qt::AutoConnection},
};

inline const panel_info panel_device_basics_info = {
    "panel_device_basics",
    PANEL_DEVICE_HUB_GENERAL,
    PANEL_DEVICE_HUB_GENERAL,
    nullptr,
    false,
    panel_device_basics_rows,
    std::size(panel_device_basics_rows),
    panel_device_basics_late_rows,
    std::size(panel_device_basics_late_rows),
};

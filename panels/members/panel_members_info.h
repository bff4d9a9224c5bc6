#pragma once

// What the device-settings hub knows of panel_members: tab 1 ("Member") on
// page 1, and the rows made as it loads (panels/device_hub has the hub's own).
#include "panel_device_hub_plugin_id.h"
#include "panel_info.h"

inline const panel_row panel_members_rows[] = {
    {2, "panel_members", "signal_content_changed(bool)", "tab_bar", "slot_content_changed(bool)", false,
     Qt::AutoConnection},
    {3, "panel_members", "signal_content_changed(bool)", "hub", "signal_content_changed(bool)", true,
     Qt::AutoConnection},
    {4, "hub", "signal_device_status_changed_sub_setting(bool)", "panel_members",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {5, "hub", "signal_login_success(bool)", "panel_members", "slot_init_login_status(bool)", false,
     Qt::AutoConnection},
    {6, "hub", "signal_remove_dirty()", "panel_members", "slot_remove_dirty()", false, Qt::AutoConnection},
    {7, "tab_bar", "signal_remove_dirty()", "panel_members", "slot_remove_dirty()", false,
     Qt::AutoConnection},
};

inline const panel_info panel_members_info = {
    "panel_members",
    PANEL_DEVICE_HUB_MEMBER,
    PANEL_DEVICE_HUB_MEMBER,
    nullptr,
    false,
    panel_members_rows,
    std::size(panel_members_rows),
    nullptr,
    0,
};

#pragma once

// What the device-settings hub knows of panel_mailbox: tab 5 ("Mail") on
// page 5, and the rows made as it loads (panels/device_hub has the hub's own).
#include "panel_device_hub_plugin_id.h"
#include "panel_info.h"

inline const panel_row panel_mailbox_rows[] = {
    {19, "hub", "signal_device_status_changed_sub_setting(bool)", "panel_mailbox",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {20, "hub", "signal_login_success(bool)", "panel_mailbox", "slot_init_login_status(bool)", false,
     Qt::AutoConnection},
};

inline const panel_info panel_mailbox_info = {
    "panel_mailbox",
    PANEL_DEVICE_HUB_MAIL,
    PANEL_DEVICE_HUB_MAIL,
    nullptr,
    false,
    panel_mailbox_rows,
    std::size(panel_mailbox_rows),
    nullptr,
    0,
};

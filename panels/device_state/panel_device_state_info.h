/*
 * Describes one panel to its host as data: which signal of which named endpoint goes to which
 * slot, and in what numbered order. The login makes a round trip through these tables: late row 27
 * carries it up to the hub, and row 1 brings the hub's signal back down to slot_init_login_status.
 * Signatures are plain strings, so renaming a signal or slot means changing its row too; the
 * compiler does not notice a mismatch.
 */
#pragma once

// What the device-settings hub knows of panel_device_state: tab 0 ("Status")
// on page 0. Its rows are made as it loads; the late rows when every tab has
// loaded, merged by number with the hub's own (panels/device_hub).
#include "panel_device_hub_plugin_id.h"
#include "panel_info.h"

inline const panel_row panel_device_state_rows[] = {
    {1, "hub", "signal_login_success(bool)", "panel_device_state", "slot_init_login_status(bool)", false,
     Qt::AutoConnection},
};

// Numbers rise but need not be consecutive: 28, 33 and 34 do not occur here.
inline const panel_row panel_device_state_late_rows[] = {
    {25, "hub", "signal_device_status_changed_sub_setting(bool)", "panel_device_state",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {26, "hub", "signal_new_email_arrival()", "panel_device_state", "slot_new_email_arrival()", false,
     Qt::AutoConnection},
    {27, "panel_device_state", "signal_login_success(bool)", "hub", "slot_login_success(bool)", false,
     Qt::AutoConnection},
    {29, "hub", "signal_tabpage_change(int)", "panel_device_state", "slot_tabpage_change(int)", false,
     Qt::AutoConnection},
    {30, "panel_device_state", "signal_login_from_other_page()", "hub", "slot_login_from_other_page()", false,
     Qt::AutoConnection},
    {31, "panel_device_state", "signal_has_member(int)", "hub", "slot_has_member(int)", false,
     Qt::AutoConnection},
    {32, "hub", "signal_check_sim_status_setting(USIM_STATUS)", "panel_device_state",
     "slot_check_sim_status_setting(USIM_STATUS)", false, Qt::AutoConnection},
    {35, "panel_device_state", "signal_sim_status_change(USIM_STATUS)", "hub",
     "slot_sim_status_change(USIM_STATUS)", false, Qt::AutoConnection},
};

// The counts come from std::size, so a row added to either table is counted without a change here.
inline const panel_info panel_device_state_info = {
    "panel_device_state",
    PANEL_DEVICE_HUB_STATUS,
    PANEL_DEVICE_HUB_STATUS,
    nullptr,
    false,
    panel_device_state_rows,
    std::size(panel_device_state_rows),
    panel_device_state_late_rows,
    std::size(panel_device_state_late_rows),
};

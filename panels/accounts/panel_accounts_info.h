/*
 * Lists the signal and slot connections around the login controller as plain data, and describes
 * the panel itself in a single record that points at that list. Both are inline constants, so the
 * header can be included in several sources without duplicate definitions. Requests enter
 * panel_accounts from main and title, and its own signals carry the login result and the member
 * count back to main, title and panel_device_hub.
 */
#pragma once

// What the main window knows of panel_accounts: on no page and without a
// button; wired whether or not it loaded, since its wiring also holds rows
// that do not involve it (26, 27, 29, 33, 34).
#include "panel_info.h"
#include "plugin_id.h"

// The flag after the receiver's member is true where that member is itself a signal, as in rows
// 29, 32 and 33, which are forwarded rather than handled. Signatures are plain text, so the
// compiler does not notice a misspelt one.
inline const panel_row panel_accounts_rows[] = {
    // Direct: the login controller takes the new state into account inside
    // the window's emit.
    {24, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_accounts",
     "slot_device_status_changed(bool,class_device_property,bool)", false, Qt::DirectConnection},
    {25, "title", "signal_login()", "panel_accounts", "slot_try_to_login_device()", false,
     Qt::AutoConnection},
    {26, "title", "signal_login()", "main", "slot_login()", false, Qt::AutoConnection},
    {27, "title", "signal_turn_to_device_widget(int)", "panel_device_hub", "slot_turn_to_device_widget(int)",
     false, Qt::AutoConnection},
    {28, "title", "signal_logout()", "panel_accounts", "slot_try_to_logout_device()", false,
     Qt::AutoConnection},
    {29, "title", "signal_set_tab_checked_in_device_setting(int)", "panel_device_hub",
     "signal_set_tab_checked_in_device_setting(int)", true, Qt::DirectConnection},
    {30, "panel_accounts", "signal_login_state_changed(bool)", "main", "slot_login_state_changed(bool)",
     false, Qt::AutoConnection},
    {31, "panel_accounts", "signal_login_state_changed(bool)", "title", "slot_login_state_changed(bool)",
     false, Qt::AutoConnection},
    {32, "panel_accounts", "signal_member_list_count(int)", "panel_device_hub", "signal_has_member(int)",
     true, Qt::AutoConnection},
    {33, "main", "signal_set_tab_checked_in_device_setting(int)", "panel_device_hub",
     "signal_set_tab_checked_in_device_setting(int)", true, Qt::DirectConnection},
    {34, "main", "signal_turn_to_device_widget(int)", "panel_device_hub", "slot_turn_to_device_widget(int)",
     false, Qt::AutoConnection},
    {35, "main", "signal_usim_status(USIM_STATUS)", "panel_accounts", "slot_usim_status(USIM_STATUS)", false,
     Qt::AutoConnection},
    {36, "title", "signal_simulate_crash()", "panel_accounts", "slot_simulate_crash()", false,
     Qt::AutoConnection},
    {37, "title", "signal_logout_for_power_off()", "panel_accounts", "slot_logout_device_for_poweroff()",
     false, Qt::AutoConnection},
};

// std::size takes the row count from the array, so an added row needs no change here.
inline const panel_info panel_accounts_info = {
    "panel_accounts",
    UI_PLUGIN_ACCOUNTS,
    -1,
    nullptr,
    true,
    panel_accounts_rows,
    std::size(panel_accounts_rows),
    nullptr,
    0,
};

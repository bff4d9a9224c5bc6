/*
 * Describes the device-settings panel as constant data: two tables of connections and one record
 * that points to them. A row holds its number, the sender and signal, the receiver and its slot or
 * signal, a flag and the connection type. Signatures are plain strings the compiler cannot check,
 * so a signal or slot renamed in a class must be renamed here too.
 */
#pragma once

// What the main window knows of panel_device_hub (device settings): page 3, its
// button, the rows its wiring makes, and the rows the title bar's wiring makes
// with it (after every panel has loaded).
#include "panel_info.h"
#include "plugin_id.h"

// Row 13's signal carries four arguments and its slot takes the first alone, which Qt allows. Row
// 17 is the one that ends at a signal, and the one whose flag is true.
inline const panel_row panel_device_hub_rows[] = {
    {13, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_device_hub",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {14, "panel_device_hub", "signal_content_changed(bool)", "title", "slot_content_changed(bool)", false,
     Qt::AutoConnection},
    {15, "title", "signal_content_changed(bool)", "panel_device_hub", "slot_content_changed(bool)", false,
     Qt::AutoConnection},
    {16, "panel_device_hub", "signal_log_location_changed()", "panel_logbook", "slot_log_location_changed()",
     false, Qt::AutoConnection},
    {17, "title", "signal_remove_dirty()", "panel_device_hub", "signal_remove_dirty()", true,
     Qt::AutoConnection},
    {18, "main", "signal_new_email_arrival()", "panel_device_hub", "slot_new_email_arrival()", false,
     Qt::AutoConnection},
};

// A login result enters by row 47, and the signal_login_success() it causes leaves by rows 44 and
// 50. Rows 50 to 52 are direct, so the logbook's slot has run when the emit returns.
inline const panel_row panel_device_hub_late_rows[] = {
    {44, "panel_device_hub", "signal_login_success(bool)", "title", "slot_login_state_changed(bool)", false,
     Qt::AutoConnection},
    {45, "panel_device_hub", "signal_has_member(int)", "main", "slot_member_list_for_login(int)", false,
     Qt::AutoConnection},
    {46, "main", "signal_member_count(int)", "panel_device_hub", "slot_member_count(int)", false,
     Qt::AutoConnection},
    {47, "main", "signal_login_result(bool)", "panel_device_hub", "slot_login_success(bool)", false,
     Qt::AutoConnection},
    {50, "panel_device_hub", "signal_login_success(bool)", "panel_logbook", "slot_login_state_changed(bool)",
     false, Qt::DirectConnection},
    {51, "panel_device_hub", "signal_host_weight_change()", "panel_logbook", "slot_host_weight_change()",
     false, Qt::DirectConnection},
    {52, "panel_device_hub", "signal_update_device_name(QString)", "panel_logbook",
     "slot_update_device_name(QString)", false, Qt::DirectConnection},
    {53, "title", "signal_check_sim_status(USIM_STATUS)", "panel_device_hub",
     "slot_check_sim_status(USIM_STATUS)", false, Qt::AutoConnection},
};

inline const panel_info panel_device_hub_info = {
    "panel_device_hub",
    UI_PLUGIN_DEVICE_HUB,
    UI_PLUGIN_DEVICE_HUB,
    "button_device_setting",
    false,
    panel_device_hub_rows,
    std::size(panel_device_hub_rows),
    panel_device_hub_late_rows,
    std::size(panel_device_hub_late_rows),
};

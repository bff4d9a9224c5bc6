/*
 * Describes one panel to its hub as constant data: a table of signal-to-slot connections, and a
 * record that points at the table and carries its length.
 */
#pragma once

// What panel_fix_hub knows of panel_timed_fix (the positioning schedules): tab
// and page 0, and the rows made as it loads.
#include "panel_fix_hub_plugin_id.h"
#include "panel_info.h"

// Signatures are plain text, so a renamed signal or slot must be changed here too. Row 2 is the
// one that ends in a signal, and the one with its flag set. Row 3 hands a one-argument slot the
// first of three signal arguments.
inline const panel_row panel_timed_fix_rows[] = {
    {1, "panel_timed_fix", "signal_content_changed(bool)", "tab_bar", "slot_content_changed(bool)", false,
     Qt::AutoConnection},
    {2, "panel_timed_fix", "signal_content_changed(bool)", "hub", "signal_content_changed(bool)", true,
     Qt::AutoConnection},
    {3, "hub", "signal_device_status_changed(bool,class_device_property,bool)", "panel_timed_fix",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {4, "hub", "signal_login_state_changed(bool)", "panel_timed_fix", "slot_login_status_changed(bool)",
     false, Qt::AutoConnection},
    {5, "hub", "signal_remove_dirty()", "panel_timed_fix", "slot_remove_dirty()", false, Qt::AutoConnection},
    {6, "tab_bar", "signal_remove_dirty()", "panel_timed_fix", "slot_remove_dirty()", false,
     Qt::AutoConnection},
};

inline const panel_info panel_timed_fix_info = {
    "panel_timed_fix",
    UI_POSITION_PLUGIN_SCHEDULED,
    UI_POSITION_PLUGIN_SCHEDULED,
    nullptr,
    false,
    panel_timed_fix_rows,
    std::size(panel_timed_fix_rows),
    nullptr,
    0,
};

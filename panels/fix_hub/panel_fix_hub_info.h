/*
 * Lists, as data for the main window, the connections that tie this page to the window and its
 * title bar. Unsaved edits travel both ways: row 9 reports them to the title bar and row 10 brings
 * the title bar's flag back.
 */
#pragma once

// What the main window knows of panel_fix_hub (position settings): page 2, its
// button, and its rows.
#include "panel_info.h"
#include "plugin_id.h"

// In row 8 the signal has a fourth argument that the slot does not take; Qt drops trailing
// arguments. Row 12 is flagged true because its target is a signal.
inline const panel_row panel_fix_hub_rows[] = {
    {8, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_fix_hub",
     "slot_device_status_changed(bool,class_device_property,bool)", false, Qt::AutoConnection},
    {9, "panel_fix_hub", "signal_content_changed(bool)", "title", "slot_content_changed(bool)", false,
     Qt::AutoConnection},
    {10, "title", "signal_content_changed(bool)", "panel_fix_hub", "slot_content_changed(bool)", false,
     Qt::AutoConnection},
    {11, "main", "signal_login_result(bool)", "panel_fix_hub", "slot_login_state_changed(bool)", false,
     Qt::AutoConnection},
    {12, "title", "signal_remove_dirty()", "panel_fix_hub", "signal_remove_dirty()", true,
     Qt::AutoConnection},
};

inline const panel_info panel_fix_hub_info = {
    "panel_fix_hub",
    UI_PLUGIN_FIX_HUB,
    UI_PLUGIN_FIX_HUB,
    "button_position_setting",
    false,
    panel_fix_hub_rows,
    std::size(panel_fix_hub_rows),
    nullptr,
    0,
};

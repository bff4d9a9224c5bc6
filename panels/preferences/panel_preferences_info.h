/*
 * Constant tables that describe one panel and its signal connections as text.
 */
#pragma once

// What the main window knows of panel_preferences (application settings):
// page 5, its button, and its rows.
#include "panel_info.h"
#include "plugin_id.h"

// Row 19 brings the device status from main into the panel, rows 20 to 23 carry changes back. Row
// 19 ends at a signal of the panel with two arguments, so the sender's last two are dropped. The
// signatures are plain text, which the compiler does not check.
inline const panel_row panel_preferences_rows[] = {
    {19, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_preferences",
     "signal_device_status_changed(bool,class_device_property)", true, Qt::AutoConnection},
    {20, "panel_preferences", "signal_change_language(int)", "main", "slot_change_language(int)", false,
     Qt::AutoConnection},
    {21, "panel_preferences", "signal_change_skin(int)", "main", "slot_change_skin(int)", false,
     Qt::AutoConnection},
    {22, "panel_preferences", "signal_change_style(QString)", "main", "slot_style_changed(QString)", false,
     Qt::AutoConnection},
    {23, "panel_preferences", "signal_change_font()", "main", "slot_change_font()", false,
     Qt::AutoConnection},
};

inline const panel_info panel_preferences_info = {
    "panel_preferences",
    UI_PLUGIN_PREFERENCES,
    UI_PLUGIN_PREFERENCES,
    "button_setting",
    false,
    panel_preferences_rows,
    std::size(panel_preferences_rows),
    nullptr,
    0,
};

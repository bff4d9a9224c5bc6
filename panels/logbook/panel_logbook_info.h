#pragma once

// What the main window knows of panel_logbook: page 1 (shown after start), the
// viewer button, and its rows. Rows 16 and 50 to 52 also end here; the device
// hub's wiring makes them.
#include "panel_info.h"
#include "plugin_id.h"

inline const panel_row panel_logbook_rows[] = {
    {6, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_logbook",
     "slot_device_status_changed(bool)", false, Qt::DirectConnection},
    // Direct, so that the transport table is written before the window closes.
    {7, "main", "close_main_ui()", "panel_logbook", "slot_write_transport()", false, Qt::DirectConnection},
};

inline const panel_info panel_logbook_info = {
    "panel_logbook",
    UI_PLUGIN_LOGBOOK,
    UI_PLUGIN_LOGBOOK,
    "button_viewer",
    false,
    panel_logbook_rows,
    std::size(panel_logbook_rows),
    nullptr,
    0,
};

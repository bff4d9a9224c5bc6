#pragma once

// What panel_fix_hub knows of panel_zones (the geo-fences): tab and page 2,
// and the rows made as it loads.
#include "panel_fix_hub_plugin_id.h"
#include "panel_info.h"

inline const panel_row panel_zones_rows[] = {
    {11, "panel_zones", "signal_content_changed(bool)", "tab_bar", "slot_content_changed(bool)", false,
     Qt::AutoConnection},
    {12, "panel_zones", "signal_content_changed(bool)", "hub", "signal_content_changed(bool)", true,
     Qt::AutoConnection},
    {13, "hub", "signal_device_status_changed(bool,class_device_property,bool)", "panel_zones",
     "slot_device_status_changed(bool)", false, Qt::AutoConnection},
    {14, "hub", "signal_remove_dirty()", "panel_zones", "slot_remove_dirty()", false, Qt::AutoConnection},
    {15, "tab_bar", "signal_remove_dirty()", "panel_zones", "slot_remove_dirty()", false, Qt::AutoConnection},
    // The fences are read only for a logged-in user and emptied on a logout.
    {16, "hub", "signal_login_state_changed(bool)", "panel_zones", "slot_login_status_changed(bool)", false,
     Qt::AutoConnection},
};

inline const panel_info panel_zones_info = {
    "panel_zones",
    UI_POSITION_PLUGIN_GEO_FENCING,
    UI_POSITION_PLUGIN_GEO_FENCING,
    nullptr,
    false,
    panel_zones_rows,
    std::size(panel_zones_rows),
    nullptr,
    0,
};

#pragma once

// What the main window knows of panel_guide (help): page 4 and its button; it
// gets only the skin.
#include "panel_info.h"
#include "plugin_id.h"

inline const panel_info panel_guide_info = {
    "panel_guide", UI_PLUGIN_GUIDE, UI_PLUGIN_GUIDE, "button_help", false, nullptr, 0, nullptr, 0,
};

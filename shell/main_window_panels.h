#pragma once

#include "panel_info.h"

// The panels of the main window in its load order, each with its page, its
// title-bar button and its rows. Made from the list in shell/CMakeLists.txt.
const panel_list& main_window_panels();

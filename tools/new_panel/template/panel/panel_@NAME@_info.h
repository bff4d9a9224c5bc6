#pragma once

// What the host knows of panel_@NAME@: its id, its page, its button in the
// host's bar (or none), the connections it takes part in and, for a button
// the main window's title bar makes, the button's text. A row:
//   {row, "sender", "signal(args)", "receiver", "slot(args)", relay, Qt::AutoConnection}
// with endpoints named as the host names them ("main", "title", "sdk" in the
// main window; "hub", "tab_bar" in a hub; a panel by its library name).
#include "panel_info.h"

inline const panel_info panel_@NAME@_info = {
    "panel_@NAME@", @ID@, @PAGE@, @BUTTON@, false, nullptr, 0, nullptr, 0,
    @BUTTON_TEXT@,
};

/*
 * Describes tab a as data: its numbered connections to the hub and tab bar, made in two groups.
 */
#pragma once

#include "panel_info.h"

/* Rows 2 and 3 share one signal. Qt calls receivers in connection order, so the hub's relay goes
   out before the tab bar's slot runs. */
inline const panel_row panel_test_tab_a_rows[] = {
    {1, "hub", "signal_login_success(bool)", "panel_test_tab_a", "slot_login(bool)", false,
     Qt::AutoConnection},
    {2, "panel_test_tab_a", "signal_content_changed(bool)", "hub", "signal_content_changed(bool)", true,
     Qt::AutoConnection},
    {3, "panel_test_tab_a", "signal_content_changed(bool)", "tab_bar", "slot_content_changed(bool)", false,
     Qt::AutoConnection},
};
inline const panel_row panel_test_tab_a_late_rows[] = {
    {12, "tab_bar", "signal_select(int)", "panel_test_tab_a", "slot_tab(int)", false, Qt::AutoConnection},
};

inline const panel_info panel_test_tab_a_info = {
    "panel_test_tab_a",
    0,
    0,
    nullptr,
    false,
    panel_test_tab_a_rows,
    std::size(panel_test_tab_a_rows),
    panel_test_tab_a_late_rows,
    std::size(panel_test_tab_a_late_rows),
};

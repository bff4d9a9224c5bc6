/*
 * Describes tab b as data, with one login connection and one late connection to the tab bar.
 */
#pragma once

#include "panel_info.h"

inline const panel_row panel_test_tab_b_rows[] = {
    {1, "hub", "signal_login_success(bool)", "panel_test_tab_b", "slot_login(bool)", false,
     Qt::AutoConnection},
};
/* Number 10 puts this slot ahead of the hub's 11 and tab a's 12 when the tab bar emits. */
inline const panel_row panel_test_tab_b_late_rows[] = {
    {10, "tab_bar", "signal_select(int)", "panel_test_tab_b", "slot_tab(int)", false, Qt::AutoConnection},
};

inline const panel_info panel_test_tab_b_info = {
    "panel_test_tab_b",
    1,
    1,
    nullptr,
    false,
    panel_test_tab_b_rows,
    std::size(panel_test_tab_b_rows),
    panel_test_tab_b_late_rows,
    std::size(panel_test_tab_b_late_rows),
};

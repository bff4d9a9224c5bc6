/*
 * Describes a tab for page 2 with the same kinds of rows as a working tab, so a failed load has
 * connections to leave out.
 */
#pragma once

// A tab whose library is never built: its page stays empty.
#include "panel_info.h"

inline const panel_row panel_test_tab_missing_rows[] = {
    {1, "hub", "signal_login_success(bool)", "panel_test_tab_missing", "slot_login(bool)", false,
     Qt::AutoConnection},
};
// Number 9 is the lowest late row, so the merge meets the absent tab first and must still go on to
// 10.
inline const panel_row panel_test_tab_missing_late_rows[] = {
    {9, "tab_bar", "signal_select(int)", "panel_test_tab_missing", "slot_tab(int)", false,
     Qt::AutoConnection},
};

inline const panel_info panel_test_tab_missing_info = {
    "panel_test_tab_missing",
    2,
    2,
    nullptr,
    false,
    panel_test_tab_missing_rows,
    std::size(panel_test_tab_missing_rows),
    panel_test_tab_missing_late_rows,
    std::size(panel_test_tab_missing_late_rows),
};

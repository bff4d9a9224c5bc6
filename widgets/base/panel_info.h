#pragma once

#include <Qt>

#include <cstddef>
#include <iterator>

// What a host (the main window, or a hub with tabs) knows of one panel
// library: its name, where it goes, and the connections it takes part in.
// Each panel keeps its own in panels/<name>/panel_<name>_info.h; the host's
// table is the list of these in its load order (generated from the list of
// panels by td_panel_list() in cmake/).

// One connection, made by signal and slot names. Endpoints are names the host
// resolves: a panel's name ("panel_link") or one of the host's own objects
// (the main window has "main", "title" and "sdk"; a hub "hub" and "tab_bar").
struct panel_row
{
    int row;              // its number in the host's table: rows are made in this order
    const char* sender;   // endpoint
    const char* signal;   // normalised signature, without SIGNAL()'s code
    const char* receiver; // endpoint
    const char* method;   // a slot, or (relay) a signal the receiver re-emits
    bool relay;
    Qt::ConnectionType type;
};

struct panel_info
{
    const char* name;        // the library's name: ui_plugins/lib<name>.so
    int id;                  // the host's id of the panel (UI_PLUGIN_ID, or a tab id)
    int page;                // the page it is placed on; -1: on none
    const char* button;      // object name of its button in the host's bar; null: none
    bool wired_when_missing; // its rows are made even when its library did not load
    // Made when the panel is wired, right after it loaded.
    const panel_row* rows;
    std::size_t row_count;
    // Made once every panel has loaded, with the host's bar (the main window's
    // title bar, a hub's tab bar), merged with the host's own rows by number.
    const panel_row* late_rows;
    std::size_t late_row_count;
    // The source text of its button where the main window's title bar makes
    // it (its form has no button of that name), translated in the bar's
    // context "class_widget_plugin": QT_TRANSLATE_NOOP("class_widget_plugin",
    // "..."), so that the panel's own translations hold it. Null: the form
    // has the button.
    const char* button_text = nullptr;
};

// A host's panels in load order.
struct panel_list
{
    const panel_info* const* panels;
    std::size_t count;
};

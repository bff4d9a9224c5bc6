#pragma once

#include "class_bl_interface.h"
#include "class_panel_host.h"
#include "class_widget_frameless.h"
#include "plugin_id.h"

#include <QIcon>
#include <QRect>
#include <QTranslator>
#include <QVector>

class QAction;
class QApplication;
class QLibrary;
class QMenu;
class QSystemTrayIcon;

namespace Ui {
class class_widget_main;
}

// The one top-level window of trail_desk and the host of the panels: it
// creates the SDK object, loads the panel libraries of main_window_panels()
// from ui_plugins/ beside the executable, places them on their pages, and
// wires them to itself, to the title bar and to each other by signal and slot
// names, by the rows each panel's panel_info gives.
class class_widget_main : public class_widget_frameless
{
    Q_OBJECT

public:
    // With panels_after_paint, only the start page's panel is loaded here; the
    // others are loaded, wired and placed on their pages (load_later_panels) once
    // the start page has drawn what it first shows, so that they delay neither the
    // first paint nor that drawing: when the start page's panel says so with its
    // signal_start_view_drawn(), else at the window's first paint; at the latest
    // 2 s after the window is shown, and at once when another page is chosen.
    explicit class_widget_main(QApplication* app, QWidget* parent = nullptr, bool panels_after_paint = false);
    ~class_widget_main() override;

    // The file name of a panel library in ui_plugins/: "lib" + name + ".so".
    static QString plugin_file_name(const QString& panel_name);

    // Loads, wires and places the panels that a start with panels_after_paint
    // left for later, in list order; nothing when there are none.
    void load_later_panels();
    // Whether panels are still to be loaded by load_later_panels.
    bool has_later_panels() const { return later_from >= 0; }

    // The panel's main widget, null when its library did not load.
    QWidget* plugin_widget(int id) const;
    class_bl_interface* sdk() const { return bl_interface; }
    // The notification-area icon; null where the desktop has none.
    QSystemTrayIcon* tray_icon() const { return tray; }

public slots:
    // Brings the window back, where it was, and to the front: from the
    // notification area, and when a second start of the program asks for it.
    void slot_show_window();

signals:
    void signal_usim_status(USIM_STATUS status);
    void signal_device_status_changed(bool connected, class_device_property device, bool flag,
                                      QString msisdn);
    void signal_change_skin(int skin_id);
    void signal_turn_to_device_widget(int tab);
    void signal_set_tab_checked_in_device_setting(int tab);
    void signal_plugin_changed(UI_PLUGIN_ID id);
    void signal_login_result(bool login);
    void signal_new_email_arrival();
    void close_main_ui();
    void signal_member_count(int count);

protected:
    // Asks the window system to move the window with the pointer (which works
    // on Wayland too); false where it cannot, and the window follows the
    // pointer itself.
    virtual bool start_system_move();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slot_start_view_drawn();
    void slot_usim_status(USIM_STATUS status);
    void slot_device_status_changed(bool connected, class_device_property device, bool flag);
    void slot_device_changed_from_devlink(bool connected);
    void slot_min();
    void slot_min_to_tray();
    void slot_max_restore(bool);
    void slot_max();
    void slot_restore();
    void slot_close();
    void slot_about();
    void slot_member_list_for_login(int count);
    void slot_login();
    void slot_login_state_changed(bool login);
    void slot_quit();
    void slot_select_panel(int page);
    void slot_change_language(int id);
    void slot_change_skin(int skin_id);
    void slot_style_changed(QString style);
    void slot_change_font();
    void slot_new_email_arrival();

private:
    void create_bl_interface();
    void create_plugin_libraries();
    // The panels from index first of the list, up to the end or the start page's.
    void load_plugins(std::size_t first = 0, bool up_to_start_page = false);
    QWidget* load_ui(QLibrary* library, const QString& file_name);
    void connect_plugin(QWidget* widget, UI_PLUGIN_ID id);
    void add_plugin_to_page(QWidget* widget, UI_PLUGIN_ID id);
    void connect_title_bar();
    void connect_row(int row);
    void show_start_page();
    // Every widget of every page polished (its style sheet's fonts and sizes in
    // force) and given the room its texts ask for, shown or not.
    void fit_every_page();
    void init_language();
    void set_window_icon();
    bool load_own_style_sheet(int skin_id);
    void create_tray_icon();
    void retranslate_tray_icon();
    bool in_title_bar(const QPoint& pos) const;

    Ui::class_widget_main* ui;
    QApplication* app;
    QTranslator translator;
    class_bl_interface* bl_interface = nullptr;
    QRect normal_geometry;
    bool is_max = false;
    // By UI_PLUGIN_ID: one for each panel of the list.
    QVector<QWidget*> plugin_widgets;
    QVector<QLibrary*> plugin_libraries;
    QIcon window_icon;
    bool is_connected = false;
    bool is_dragging = false;
    // The index in the panel list of the first panel still to load; -1: none.
    int later_from = -1;
    bool later_load_posted = false;
    // The start page's panel says when it has drawn its first view.
    bool later_waits_for_start_view = false;
    // Pressed on the title bar, not yet moved far enough for a drag.
    bool drag_pending = false;
    // Where the window was when it went to the notification area.
    QPoint hidden_at;
    bool has_hidden_at = false;

    QSystemTrayIcon* tray = nullptr;
    QMenu* tray_menu = nullptr;
    QAction* action_tray_min = nullptr;
    QAction* action_tray_max = nullptr;
    QAction* action_tray_restore = nullptr;
    QAction* action_tray_about = nullptr;
    QAction* action_tray_quit = nullptr;
    class_panel_host panel_host;
};

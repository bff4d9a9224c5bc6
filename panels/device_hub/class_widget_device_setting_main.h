#pragma once

#include "panel_device_hub_plugin_id.h"
#include "usim_status.h"

#include <QWidget>

class QEvent;
class QLibrary;
class class_bl_interface;
class class_panel_host;

namespace Ui {
class class_widget_device_setting_main;
}

// The device-settings page: the tab bar above one page per device panel. It
// loads the six tab panels by name, hands each the SDK facade, wires them to
// each other and to itself, and decides which page is shown from the tab
// chosen last, the connection and the login: without a login only "General"
// and "Advanced" show their own pages, every other tab the status tab's login
// page. It calls no device operation itself.
class class_widget_device_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_widget_device_setting_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_widget_device_setting_main() override;

    // The tab's panel, null when its library did not load; and its library.
    QWidget* panel(int id) const;
    QLibrary* library(int id) const;
    int current_page() const { return _current_page; }
    bool logged_in() const { return _loginOrNot; }
    bool device_connected() const { return _is_device_connected; }

signals:
    void signal_change_skin(int skin_id);
    void signal_plugin_changed(PANEL_DEVICE_HUB_PLUGIN_ID ui_plugin_id);
    void signal_device_status_changed_sub_setting(bool connected);
    void signal_set_tab_checked_in_device_setting(int idx);
    void signal_login_success(bool login);
    void signal_content_changed(bool is_changed);
    void signal_tabpage_change(int id);
    void signal_has_member(int member_count);
    void signal_log_location_changed();
    void signal_remove_dirty();
    void signal_check_sim_status_setting(USIM_STATUS sim_status);
    void signal_new_email_arrival();
    void signal_host_weight_change();
    void signal_update_device_name(QString name);

public slots:
    void slot_select_panel(int id);
    void slot_turn_to_device_widget(int indexOfWidget);
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected);
    void slot_login_success(bool ok);
    void slot_login_from_other_page();
    void slot_content_changed(bool is_changed);
    void slot_check_sim_status(USIM_STATUS sim_status);
    void slot_new_email_arrival();
    void slot_has_member(int member_count);
    void slot_member_count(int member_count);
    void slot_sim_status_change(USIM_STATUS sim_status);

protected:
    void changeEvent(QEvent* event) override;

private:
    void show_page(int page);

    Ui::class_widget_device_setting_main* ui;
    class_bl_interface* bl_interface;
    class_panel_host* tabs;
    bool _loginOrNot = false;
    bool _is_device_connected = false;
    int _current_page = PANEL_DEVICE_HUB_STATUS;
    int _member_count = 1;
};

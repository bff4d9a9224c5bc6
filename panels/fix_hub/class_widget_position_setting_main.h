#pragma once

#include "class_bl_interface.h"
#include "panel_fix_hub_plugin_id.h"

#include <QWidget>

class QEvent;
class QLibrary;
class class_panel_host;

namespace Ui {
class class_widget_position_setting_main;
}

// The position-settings page: the tab bar over the schedule, continuous
// positioning and geo-fencing panels, which it loads from ui_plugins/ as its
// tabs 0 to 2. It calls no device operation itself: it hands the SDK to its
// tabs and relays device status, login, skin and the unsaved-edits flag
// between the main window and them.
class class_widget_position_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_widget_position_setting_main(class_bl_interface* sdk, QWidget* parent = nullptr);
    ~class_widget_position_setting_main() override;

    // A tab's panel and library (null panel: it did not load).
    QWidget* panel(int id) const;
    QLibrary* library(int id) const;

signals:
    void signal_device_status_changed(bool connected, class_device_property device_property,
                                      bool is_device_notify);
    void signal_change_skin(int skin_id);
    void signal_plugin_changed(UI_POSITION_PLUGIN_ID ui_plugin_id);
    void signal_content_changed(bool is_changed);
    void signal_remove_dirty();
    void signal_login_state_changed(bool login);

public slots:
    void slot_select_panel(int id);
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected, class_device_property device_property,
                                    bool is_device_notify);
    void slot_login_state_changed(bool login);
    // The title bar's flag: also the tab bar's, set without a signal.
    void slot_content_changed(bool is_changed);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::class_widget_position_setting_main* ui;
    class_bl_interface* bl_interface;
    class_panel_host* tabs;
};

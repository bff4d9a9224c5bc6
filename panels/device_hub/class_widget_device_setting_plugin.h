#pragma once

#include "class_hub_tab_bar.h"
#include "panel_device_hub_plugin_id.h"

class QEvent;

namespace Ui {
class class_widget_device_setting_plugin;
}

// The row of six tab buttons above the device settings. It keeps the current
// tab and whether that tab holds unsaved edits; leaving such a tab asks first
// (class_hub_tab_bar). The hub decides which page a chosen tab shows.
class class_widget_device_setting_plugin : public class_hub_tab_bar
{
    Q_OBJECT

public:
    explicit class_widget_device_setting_plugin(QWidget* parent = nullptr);
    ~class_widget_device_setting_plugin() override;

    // A member count arrived: the member tab becomes current (whatever the
    // count); its button is checked with the next re-check.
    void set_member_count(int member_count);

public slots:
    void slot_change_skin(int id);
    void slot_plugin_changed(PANEL_DEVICE_HUB_PLUGIN_ID ui_plugin_id);
    void slot_set_tab_checked_in_device_setting(int id);

private slots:
    void on_button_status_clicked();
    void on_button_member_clicked();
    void on_button_general_clicked();
    void on_button_advanced_clicked();
    void on_button_history_clicked();
    void on_button_mail_clicked();

protected:
    void changeEvent(QEvent* event) override;
    QString leave_title() const override;
    QString leave_text() const override;

private:
    Ui::class_widget_device_setting_plugin* ui;
};

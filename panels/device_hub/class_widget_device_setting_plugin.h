#pragma once

#include "panel_device_hub_plugin_id.h"

#include <QWidget>

class QEvent;
class QPushButton;

namespace Ui {
class class_widget_device_setting_plugin;
}

// The row of six tab buttons above the device settings. It keeps the current
// tab and whether that tab holds unsaved edits; leaving such a tab asks first.
// The hub decides which page a chosen tab shows.
class class_widget_device_setting_plugin : public QWidget
{
    Q_OBJECT

public:
    explicit class_widget_device_setting_plugin(QWidget* parent = nullptr);
    ~class_widget_device_setting_plugin() override;

    // A member count arrived: the member tab becomes current (whatever the
    // count); its button is checked with the next re-check.
    void set_member_count(int member_count);

    int current_tab() const { return _current_tab; }
    bool content_changed() const { return _content_changed; }

signals:
    void signal_select_panel(int id);
    void signal_content_changed(bool is_changed);
    void signal_remove_dirty();

public slots:
    void slot_change_skin(int id);
    void slot_plugin_changed(PANEL_DEVICE_HUB_PLUGIN_ID ui_plugin_id);
    void slot_set_tab_checked_in_device_setting(int id);
    void slot_content_changed(bool is_changed);

private slots:
    void on_button_status_clicked();
    void on_button_member_clicked();
    void on_button_general_clicked();
    void on_button_advanced_clicked();
    void on_button_history_clicked();
    void on_button_mail_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void tab_clicked(int id);
    bool confirm_leave();
    // Unchecks all six buttons, then checks the one of id (none outside 0-5).
    void check_only(int id);
    QPushButton* button(int id) const;

    Ui::class_widget_device_setting_plugin* ui;
    bool _content_changed = false;
    int _current_tab = PANEL_DEVICE_HUB_STATUS;
};

/*
 * Declares a widget that reports a button click as a panel index through signal_select_panel() and
 * leaves the switching to whoever is connected. It owns its generated form, created in the
 * constructor and deleted in the destructor.
 */
#pragma once

#include "class_bl_interface.h"

#include <QWidget>

namespace Ui {
class class_widget_setting_plugin;
}

// The settings page's tab bar: "General Settings" and "Alerts".
class class_widget_setting_plugin : public QWidget
{
    Q_OBJECT

public:
    explicit class_widget_setting_plugin(QWidget* parent = nullptr);
    ~class_widget_setting_plugin() override;

signals:
    void signal_select_panel(int index);

public slots:
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected, class_device_property device);

private slots:
    void on_button_general_setting_clicked();
    void on_button_alert_setting_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::class_widget_setting_plugin* ui;
};

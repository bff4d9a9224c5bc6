#pragma once

#include "class_device_property.h"
#include "norvik_error.h"

#include <QWidget>

class class_alert_player;
class class_bl_interface;

namespace Ui {
class class_widget_connection_main;
}

// The main widget of panel_link (page 0 of the main window): a page stack whose
// page 0 is the device list. It keeps the device of the last start or stop,
// tells the main program of every connection change and plays the connect and
// disconnect alerts the user chose.
class class_widget_connection_main : public QWidget
{
    Q_OBJECT

public:
    explicit class_widget_connection_main(QWidget* parent = nullptr);
    ~class_widget_connection_main() override;

    void set_bl_interface(class_bl_interface* bl_interface);
    void play_audio_prompt(const QString& file_path);
    // Replaces the sound player (the widget owns it); tests record with it.
    void set_alert_player(class_alert_player* player);

    class_device_property get_current_device() const { return current_device; }

signals:
    void signal_device_status_changed(bool connected, class_device_property device_property,
                                      bool is_device_notify);
    void signal_change_skin(int skin_id);
    void signal_select_panel(int index);
    void signal_refresh_handset_data();
    void signal_current_plugin_changed(int index);

public slots:
    void slot_change_skin(int skin_id);
    void slot_sdk_startup_result(NORVIK_ERROR is_success, class_device_property device_property);
    void slot_sdk_shutdown_result(bool is_success, bool is_device_notify);
    void slot_change_panel(int index);
    void slot_device_status_changed(bool connected);
    void slot_play_connect_audio_prompt();
    void slot_play_disconnect_audio_prompt();
    void slot_current_plugin_changed(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void play_alert(const QString& file_key, const QString& switch_key);

    class_bl_interface* bl_interface;
    Ui::class_widget_connection_main* ui;
    class_device_property current_device;
    class_alert_player* player;
    // A device is connected: a stop then is a disconnection worth an alert,
    // a stop after a search that found nothing is not.
    bool connected;
};

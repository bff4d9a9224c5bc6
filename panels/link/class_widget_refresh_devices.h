#pragma once

#include "class_device_property.h"
#include "norvik_error.h"

#include <QModelIndex>
#include <QWidget>

class class_bl_interface;
class class_get_devices_thread;
class class_table_model_device_record;

namespace Ui {
class class_widget_refresh_devices;
}

// The device list page: the refresh button, a label and the table of found
// devices. It runs the search, starts the only device found by itself,
// switches to the device the user clicks and passes start and stop results up.
class class_widget_refresh_devices : public QWidget
{
    Q_OBJECT

public:
    explicit class_widget_refresh_devices(QWidget* parent = nullptr);
    ~class_widget_refresh_devices() override;

    // Wires the page to the SDK and starts the first search.
    void set_bl_interface(class_bl_interface* bl_interface);

    class_table_model_device_record* device_model() const { return model; }

signals:
    void signal_sdk_startup_result(NORVIK_ERROR is_success, class_device_property device_property);
    void signal_sdk_shutdown_result(bool is_success, bool is_device_notify);
    void signal_change_panel(int index);

public slots:
    void slot_change_skin(int skin_id);
    void slot_get_zero_device();
    void slot_get_single_device();
    void slot_get_devices_fail();
    void slot_get_devices_success();
    void slot_sdk_already_startup();
    void slot_sdk_startup_result(NORVIK_ERROR is_success, class_device_property device_property);
    void slot_sdk_shutdown_result(bool is_success, bool is_device_notify);
    void on_button_devices_refresh_usb_clicked();
    void on_table_view_devices_clicked(const QModelIndex& index);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slot_search_finished();
    void slot_link_changed(bool present);

private:
    void search_ended();
    void show_search_state();
    void show_select_label();

    class_table_model_device_record* model;
    Ui::class_widget_refresh_devices* ui;
    class_bl_interface* bl_interface;
    class_get_devices_thread* search_thread;
    // From the start of a search until its end has been handled here, after its
    // results: a refresh asked for meanwhile waits for it.
    bool searching;
    // A refresh asked for while a search ran: a plug change must not be lost,
    // so one more search follows when the running one has ended. The results of
    // the running one are then out of date (the device may be on other ports, or
    // gone) and are not acted on.
    bool refresh_pending;
    // What the button and the label say, so that a language change says the
    // same in the new language: the button "Search..." from a refresh until
    // its outcome; the label the form's prompt until a search fails.
    bool search_shown = false;
    bool search_failed = false;
};

#pragma once

#include "class_device_property.h"
#include "norvik_error.h"

#include <QAbstractTableModel>
#include <QList>

class class_bl_interface;

// The devices of the last search, and the SDK's connection to the one the user
// picked. The search itself (get_devices) runs on the search thread; the list
// that views read is only touched on the model's own (GUI) thread.
class class_table_model_device_record : public QAbstractTableModel
{
    Q_OBJECT

public:
    class_table_model_device_record(class_bl_interface* bl_interface, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // One search; emits exactly one of the four search signals. False only when
    // the SDK's list call failed.
    virtual bool get_devices();
    virtual bool clear_devices();
    virtual bool get_device(const QModelIndex& index, class_device_property& device) const;
    virtual bool startup_device(const class_device_property& device);
    virtual bool shutdown_device(bool is_device_notify);
    virtual int get_device_count() const;
    virtual bool is_current_device(const class_device_property& device) const;
    // Makes attached views read every cell again (the connect state column).
    void refresh_rows();

    static class_device_property empty_device();

signals:
    void signal_get_devices_fail();
    void signal_get_zero_device();
    void signal_get_single_device();
    void signal_get_devices_success();
    void signal_sdk_already_startup();
    void signal_sdk_startup_result(NORVIK_ERROR is_success, class_device_property device_property);
    void signal_sdk_shutdown_result(bool is_success, bool is_device_notify);

public slots:
    void slot_device_status_changed(bool connect_status);
    void slot_device_nofify_disconnect();

private:
    // The device name cell: the display name, with the port when another row has the same.
    QString shown_name(int row) const;
    // The connect state column of every row, once the connection changed.
    void connect_state_changed();
    void adopt_devices(const QList<class_device_property>& devices);
    // Runs f on the model's thread: at once when already there, else queued
    // behind what the search posted before, so the order of clearing, adoption
    // and outcome holds.
    template <typename F>
    void on_model_thread(F f);

    QList<class_device_property> device_list;
    class_bl_interface* bl_interface;
    bool started;
    class_device_property current_device;
};

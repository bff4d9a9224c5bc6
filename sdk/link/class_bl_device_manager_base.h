#pragma once

#include "class_bl_common.h"
#include "class_device_property.h"
#include "devlink_export.h"
#include "usb_device_plug_status.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

class QLibrary;
class QTimer;
class class_data_router;
class class_port_registry;

// The entry points of the plug monitor library, as it exports them with C linkage.
extern "C" {
typedef int (*probe_ext_callback)(bool plugged_in);
typedef int (*probe_ext_register_callback)(probe_ext_callback callback);
typedef int (*probe_ext_start_plug_sentinel)();
typedef int (*probe_ext_stop_plug_sentinel)();
}

// Stores a plug change in the process-wide latch for the next poll: 1 plugged in,
// 2 removed; returns what it stored. The plug monitor library calls it, from any thread.
DEVLINK_EXPORT int monitor_device_status_changed_callback(bool plugged_in);

// Device discovery and the USB plug monitor. Discovery reads the supported-device
// list and the serial configuration, walks the port registry from the driver
// services that the configuration names to their ports, asks each port for the
// device's model and keeps the supported ones. It probes through a router of its
// own, so the facade's router stays with the connected device.
//
// The plug monitor loads the probe_ext library from the program's own folder
// (ext_plugins/libprobe_ext.so beside the executable; never the current
// directory), hands it the callback above and polls the latch every 10 ms.
class DEVLINK_EXPORT class_bl_device_manager_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_device_manager_base(QObject* parent = nullptr);
    ~class_bl_device_manager_base() override;

    int set_support_device_list_config_file(const QString& path);
    int set_serial_config_file(const QString& path);
    int get_supported_devices_list();

    int get_devices_list(QList<class_device_property>& devices);
    int get_devices_list_serial(QList<class_device_property>& devices);
    // The registry walk: services in file order, then their instances in registry
    // order. Each port is probed once; the ports of one device (the same
    // container in the registry) make one entry, on the port its protocol set
    // talks over. Without containers a port of the other kind makes no entry of
    // its own (see one_row_per_device).
    int get_devices_list_serial_win(QList<class_device_property>& devices);

    int set_device_to_devices_list_diag(QList<class_device_property>& devices, const QString& port);
    int set_device_to_devices_list_at(QList<class_device_property>& devices, const QString& port);
    int get_device_property_by_serial_diag(class_device_property& device, const QString& port);
    int get_device_property_by_serial_at(class_device_property& device, const QString& port);
    int get_device_name_by_serial_diag(QString& name);
    int get_device_name_by_serial_at(QString& name);
    int make_hello_at();
    int say_hello_at();
    int is_supported_device(class_device_property& device, const QString& model_name) const;

    int start_com(QString port);
    int stop_com();

    void start_monitor_usb();
    void stop_monitor_usb();
    void start_monitor_usb_win();
    void stop_monitor_usb_win();

    // Where the walk looks up driver services; null restores the default
    // (sysfs and the registration folder, class_port_registry_linux).
    void set_port_registry(std::unique_ptr<class_port_registry> registry);
    // The friendly name the registry gives a port, found through the services of a
    // serial configuration as the walk finds them; empty when none lists the port.
    static QString get_port_friendly_name(const QString& serial_config_file,
                                          const class_port_registry& registry, const QString& port);
    // The plug monitor library this program loads.
    static QString probe_library_path();
    // Whether the plug monitor library is loaded and its poll runs.
    bool is_monitoring() const;

signals:
    void signal_device_plug_changed(USB_DEVICE_PLUG_STATUS status);

public slots:
    void slot_device_plug_changed();

private:
    // One probed port of the walk.
    struct found_port
    {
        class_device_property device;
        bool diagnostic = false;
        QString port;
        QString container;
        bool answered = false; // a supported model
        bool silent = false;   // no model at all (no answer, or the port did not open)
    };
    static bool speaks_at(int protocol_set);
    // The rows of the probed ports, in walk order.
    static QList<found_port> one_row_per_device(const QList<found_port>& probed);
    // The services_path of each child of the serial configuration's root, in order.
    static bool read_services_paths(const QString& serial_config_file, QStringList& paths);

    int m_time_out = 1000;
    QString m_serial_config_file;
    QString m_support_device_list_config_file;
    // Guards the two supported lists: they are read by a search thread while the
    // list file may be read again.
    mutable QMutex m_support_mutex;
    QList<QString> m_support_device_names;
    QList<class_device_property> m_support_devices;

    probe_ext_register_callback m_register_callback = nullptr;
    probe_ext_start_plug_sentinel m_start_plug_sentinel = nullptr;
    probe_ext_stop_plug_sentinel m_stop_plug_sentinel = nullptr;
    QTimer* m_plug_timer = nullptr;
    class_data_router* m_probe_router = nullptr;
    QLibrary* m_probe_library = nullptr;
    std::unique_ptr<class_port_registry> m_port_registry;
};

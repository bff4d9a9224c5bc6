#pragma once

#include "class_device_notification.h"

#include "class_port_folder.h"

#include <QObject>
#include <QTimer>

struct udev;
struct udev_monitor;
class QSocketNotifier;

// Device notifications on Linux, on the Qt event loop of the calling thread:
// - udev: a USB device (usb_device) arriving or going, and volumes (block)
//   and ports (tty) going;
// - the registration folder of the simulated device (the folder the SDK's port
//   registry reads), looked at every 100 ms: a registered port appearing is the
//   arrival of its device, one going its removal.
// What is present when it starts is no arrival.
class class_device_notification_udev : public QObject, public class_device_notification
{
    Q_OBJECT
public:
    // registry_dir: the registration folder; empty for its default.
    explicit class_device_notification_udev(const QString& registry_dir = QString(),
                                            QObject* parent = nullptr);
    ~class_device_notification_udev() override;

    bool start(handler on_change) override;
    void stop() override;

    static constexpr int folder_interval_ms = 100;

private:
    void read_udev();
    void look_at_folder();
    class_port_folder::entries folder_entries() const;

    handler change_handler;
    std::string registry_dir;
    class_port_folder::entries present_entries;
    QTimer folder_timer;
    struct udev* udev = nullptr;
    struct udev_monitor* monitor = nullptr;
    QSocketNotifier* notifier = nullptr;
};

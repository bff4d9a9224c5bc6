#pragma once

#include <QString>

#include <functional>

// One device-change broadcast, as the attach watcher is told of it.
struct class_device_broadcast
{
    enum event_code : unsigned
    {
        device_arrival = 0x8000,
        device_remove_complete = 0x8004
    };
    enum device_type : int
    {
        type_volume = 2,
        type_port = 3,
        type_device_interface = 5
    };

    unsigned event = device_arrival;
    int device_type = type_device_interface;
    // For a device interface: its name, "\\?\" + hardware identifier + '#' +
    // instance + '#' + interface class, as class_usb_devices_udev::interface_name makes it.
    QString name;
};

// Notifications of device arrivals and removals for a window: USB device
// interfaces arriving and going, and removals of volumes and ports.
class class_device_notification
{
public:
    using handler = std::function<void(const class_device_broadcast&)>;

    virtual ~class_device_notification() = default;
    // Delivers every broadcast to the handler on the caller's thread, one at a
    // time. False when nothing can be heard of.
    virtual bool start(handler on_change) = 0;
    virtual void stop() = 0;
};

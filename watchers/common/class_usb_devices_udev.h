#pragma once

#include "class_usb_devices.h"

#include <QString>

struct udev_device;

// The USB devices udev knows, and beside them the devices of the registration
// folder where the simulated device registers its ports (the folder the SDK's
// port registry reads). A registered port is a device instance of its service:
// "<SERVICE>\<instance>", so that the service's name is its identifier prefix.
class class_usb_devices_udev : public class_usb_devices
{
public:
    // registry_dir: the registration folder; empty for its default at each call.
    explicit class_usb_devices_udev(const QString& registry_dir = QString());

    bool list(QStringList& instance_ids) const override;

    // "USB\VID_vvvv&PID_pppp\<instance>" in upper-case hexadecimal; the instance
    // part is the serial number when it is a plain token, else the device's
    // place on the bus (sysfs name). Empty when vendor or product is no
    // 4-digit hexadecimal number.
    static QString usb_instance_id(const QString& vid, const QString& pid, const QString& serial,
                                   const QString& sysname);
    // The instance identifier of a udev USB device; empty for other devices.
    static QString usb_instance_id(udev_device* device);
    // "<SERVICE>\<instance>" of a registration entry "<service>/<instance>".
    static QString registry_instance_id(const QString& entry);
    // The device-interface name of an instance for the USB device interface
    // class: "\\?\" + the identifier with '#' for '\' + "#{A5DCBF10-...}".
    static QString interface_name(const QString& instance_id);
    // The registered devices of a registration folder that only this user can write.
    static QStringList registered_devices(const QString& registry_dir);

private:
    QString registry_dir;
};

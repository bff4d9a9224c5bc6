#pragma once

#include "class_device_notification.h"

#include <QString>

class class_service_ini;
class class_usb_devices;

// The attach watcher: on the arrival of a USB device interface it records the
// device in Service.ini and, for the served device, asks the launcher to start
// the desktop program when the device is among the present USB devices; on any
// removal it records the removal. It has no window on this system: the
// notifications come to the event loop of the thread that made it.
class CPlug_SentinelDlg
{
public:
    CPlug_SentinelDlg(class_service_ini& ini, const class_usb_devices& usb,
                      class_device_notification& notification);

    // Registers for the notifications; they then arrive at OnDeviceChange.
    bool OnInitDialog();
    // Always true, so that a removal query would be granted.
    bool OnDeviceChange(unsigned event, const class_device_broadcast* broadcast);
    // Whether a present USB device's identifier begins with CONFIG/DEFAULT_PARA.
    bool isNetcardReady();

    // The interface name without "\\?\" and the interface class, '#' turned
    // into '\', in upper case; false for a name of another form.
    static bool clean_device_name(const QString& name, QString& cleaned);
    // The first 21 characters of a cleaned name: "USB\VID_vvvv&PID_pppp".
    static QString device_key(const QString& cleaned);
    // Whether the leading characters of id, as many as prefix has, are prefix,
    // in upper case (an empty prefix matches every identifier).
    static bool has_prefix(const QString& id, const QString& prefix);

    static constexpr int key_length = 21;

private:
    class_service_ini& ini;
    const class_usb_devices& usb;
    class_device_notification& notification;
};

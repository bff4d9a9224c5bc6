#pragma once

#include <QMetaType>

// What the USB plug monitor reports.
enum USB_DEVICE_PLUG_STATUS
{
    usb_device_plugged_in = 1,
    usb_device_removed = 2,
};

Q_DECLARE_METATYPE(USB_DEVICE_PLUG_STATUS)

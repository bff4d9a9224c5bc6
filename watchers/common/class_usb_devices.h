#pragma once

#include <QStringList>

// The set of present devices under the enumerator "USB", as device instance
// identifiers ("USB\VID_vvvv&PID_pppp\<instance>").
class class_usb_devices
{
public:
    virtual ~class_usb_devices() = default;
    // False when the set cannot be had.
    virtual bool list(QStringList& instance_ids) const = 0;
};

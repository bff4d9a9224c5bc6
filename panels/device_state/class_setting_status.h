#pragma once

#include <QString>
#include <QtGlobal>

// What the status page shows of the device. A plain value copied into
// signals of this panel (direct connections only: it is no meta type).
struct class_setting_status
{
    QString device_name;
    QString device_msisdn;
    QString device_mail;
    int device_battery = 0; // percent, as the device last read it
    // Bytes. The device reports 32-bit unsigned sizes, so a card above 2 GiB
    // needs more than an int.
    qint64 storage_total = 0;
    qint64 storage_free = 0;
    QString device_version;
};

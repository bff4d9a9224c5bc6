#pragma once

#include <QByteArray>
#include <QString>

// The device's status (subsystem 0xD9: number, mail address, battery, full reset,
// storage, version and SIM state, with the new-mail and SIM indications).
struct emulator_status_state
{
    QString msisdn = QStringLiteral("09012345678");       // at most 21
    QString email = QStringLiteral("roamlet@example.jp"); // at most 61
    quint16 battery = 80;                                 // percent
    quint32 storage_total = 0;                            // bytes, up to 4 GiB
    quint32 storage_free = 0;
    QByteArray imei = "356938035643809"; // at most 16 bytes
    QByteArray outer_version = "1.0.4";  // at most 31 bytes
    quint8 sim_state = 0;                // USIM_STATUS: 0 and 5 ready
    // How long the full reset works before the device answers it; the PC
    // waits up to 30 s. Tests shorten it (fixture key reset_ms, reset-time).
    int reset_ms = 20000;

    int resets = 0;
};

#pragma once

#include <QString>

// The device's general settings (subsystem 0xD9, commands 0x00, 0x01, 0x0D, 0x0E,
// 0x13, 0x32, 0x33, 0x39): its name, its clock and its beep function.
struct emulator_general_state
{
    // The device keeps at most 30 UTF-16 units of its name.
    static constexpr int name_units_kept = 30;

    QString device_name = QStringLiteral("Roamlet");

    // The clock as last set; it does not run on its own.
    quint16 year = 2014;
    quint8 month = 1;
    quint8 day = 1;
    quint8 hour = 0;
    quint8 minute = 0;

    // Volume code 1 to 3, pattern 1 to 6, beeping time 1 to 60 seconds.
    quint8 beep_volume = 2;
    quint8 beep_pattern = 1;
    quint8 beep_seconds = 5;

    // The status answered to a mail resend (0 sent).
    quint8 resend_mail_answer = 0;

    int previews = 0;
    quint8 last_preview[3] = {};
    int mail_resends = 0;
};

#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>

// Advanced settings and the firmware update (subsystem 0xD9: log FIFO, the mail
// password, the update time, the version check and the download, with its
// progress, low-battery and new-version indications).
struct emulator_advanced_state
{
    using clock = std::chrono::steady_clock;

    quint8 fifo = 0;          // 1: delete the oldest logs when the store is full
    QByteArray mail_password; // at most 4 ASCII characters; empty: none
    quint8 fota_hour = 3, fota_minute = 0;
    quint8 last_update_result = 0; // the outcome of the most recent update

    // What a version check finds: 0 no network, 1 a new version (with its
    // description, UTF-8), 2 already the latest. While a download runs it finds 3.
    quint8 check_finds = 2;
    QByteArray new_version_description;
    int check_delay_ms = 20;

    // The download: the percentages reported while it runs, one every step_ms, then
    // finished (1) or failed (2). Below min_battery percent the device reports a low
    // battery instead of downloading.
    QList<int> download_percentages = {0, 42, 100};
    bool download_fails = false;
    int step_ms = 20;
    quint16 min_battery = 30;

    // A new version was announced and waits for the PC's decision.
    bool announced = false;
    // A download was started and runs until download_ends.
    bool downloading = false;
    clock::time_point download_ends;
    bool package_present = false;

    int checks = 0;
    int downloads = 0;
};

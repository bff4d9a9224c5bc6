#pragma once

#include "emulator_item_list.h"

#include <QList>
#include <QString>

// One circle of a fence.
struct emulator_circle
{
    double longitude = 0;
    double latitude = 0;
    qint16 radius = 0;
};

// One geo-fence as the device keeps it.
struct emulator_fence
{
    static constexpr int max_circles = 10;

    quint16 id = 0;
    quint16 number = 0;
    QString name;
    QList<emulator_circle> circles; // 1 to 10, each of a radius above 0
    quint8 option = 0;
    quint16 start_year = 2024;
    quint8 start_month = 1;
    quint8 start_day = 1;
    quint16 end_year = 9999; // 9999-99-99: no date range
    quint8 end_month = 99;
    quint8 end_day = 99;
    quint8 start_hour = 0;
    quint8 start_minute = 0;
    quint8 end_hour = 0;
    quint8 end_minute = 0;
    quint16 interval = 10;
    quint8 week_days = 127;
    quint8 notify = 3;
    quint8 beep = 1;
    quint8 volume = 2;
    quint8 pattern = 1;
    quint8 duration = 5;
};

// The geo-fences (subsystem 0xD9, commands 0x2D to 0x31).
struct emulator_fencing_state
{
    static constexpr int max_fences = 20;

    emulator_item_list<emulator_fence> fences{{}, 1, 201, -1};
};

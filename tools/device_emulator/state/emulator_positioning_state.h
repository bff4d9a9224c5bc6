#pragma once

#include "emulator_item_list.h"

#include <QString>

// One positioning schedule as the device keeps it.
struct emulator_schedule
{
    quint16 id = 0;
    quint16 number = 0;
    QString name;
    quint8 state = 1;
    quint16 start_year = 0;
    quint8 start_month = 0;
    quint8 start_day = 0;
    quint16 end_year = 9999; // 9999-99-99: no date range
    quint8 end_month = 99;
    quint8 end_day = 99;
    quint8 start_hour = 0;
    quint8 start_minute = 0;
    quint8 end_hour = 0;
    quint8 end_minute = 0;
    quint16 interval = 60; // minutes
    quint8 week_days = 127;
};

// Continuous positioning and the positioning schedules (subsystem 0xD9, commands
// 0x26 to 0x2C).
struct emulator_positioning_state
{
    static constexpr int max_schedules = 20;

    quint16 continuous_interval = 60;  // seconds, 10 to 3600
    quint32 continuous_duration = 120; // minutes, 1 to 1440
    emulator_item_list<emulator_schedule> schedules{{}, 1, 101, -1};
};

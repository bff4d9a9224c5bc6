#pragma once

#include <QtGlobal>

// One circle of a geo-fence.
struct fencing_circle
{
    double longitude = 0;
    double latitude = 0;
    qint16 radius = 0;
};

// One geo-fence as the device stores it.
struct fencing_item
{
    quint16 id = 0; // 0xFFFF: not yet on the device
    quint16 number = 0;
    quint16 name[31] = {};      // UTF-16 units, zero-padded
    fencing_circle circles[10]; // the first circle of radius 0 ends the used ones
    quint8 option = 0;
    quint16 start_year = 0;
    quint8 start_month = 0;
    quint8 start_day = 0;
    quint16 end_year = 0; // 9999, 99, 99: no date range
    quint8 end_month = 0;
    quint8 end_day = 0;
    quint8 start_hour = 0;
    quint8 start_minute = 0;
    quint8 end_hour = 0;
    quint8 end_minute = 0;
    quint16 interval = 0; // minutes
    quint8 week_days = 0; // bit 0 to bit 6; 127 every day
    quint8 notify = 0;    // 1 entering, 2 leaving, 3 both
    quint8 beep = 0;
    quint8 volume = 0;
    quint8 pattern = 0; // counted from 1
    quint8 duration = 0;
};

// The fence count reply: the first num of ids are used.
struct fencing_num
{
    quint16 reserved = 0;
    quint16 num = 0;
    quint16 ids[20] = {};
};

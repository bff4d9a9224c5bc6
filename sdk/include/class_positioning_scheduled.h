#pragma once

#include "devlink_export.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QTime>

// One positioning schedule: a named daily window on chosen days, with an optional
// date range and a fix interval.
class DEVLINK_EXPORT class_positioning_scheduled
{
public:
    quint16 id = 0;     // the device's identifier; 0 in a record never stored
    quint16 number = 0; // a second value the device returns on read and add, taken back on edit
    QString name;       // at most 31 UTF-16 units on the wire
    quint8 state = 0;   // kept by the device with the schedule
    QDate start_date;
    QDate end_date;
    QTime start_time; // hour and minute
    QTime end_time;
    quint16 interval = 0; // minutes between fixes; 1440: one fix at the start time
    quint8 week_days = 0; // bit 0 to bit 6; 127 every day
    bool has_end_date = false;
    // The end date as eight digits yyyyMMdd; "99999999" means no date range.
    QString end_date_ful_str;
    // Never read or written by the SDK: the schedule panel keeps its input-check mark here.
    quint8 valid = 0;
};

Q_DECLARE_METATYPE(class_positioning_scheduled)

#pragma once

#include "class_bl_common.h"
#include "class_positioning_scheduled.h"

// Continuous positioning and positioning schedules. The base serves device
// families without these commands: every operation answers 3 and touches nothing.
class DEVLINK_EXPORT class_bl_positioning_setting_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_positioning_setting_base(QObject* parent = nullptr);

    // interval in seconds, duration in minutes.
    virtual int get_positioning_continous(unsigned short& interval, unsigned int& duration);
    virtual int set_positioning_continous(unsigned short& interval, unsigned int& duration);
    // ids must hold 20 values; the first count of them are used.
    virtual int get_postioning_scheduled_num(unsigned short& first, unsigned short& count,
                                             unsigned short* ids);
    virtual int get_postioning_scheduled(class_positioning_scheduled& schedule, unsigned short id);
    virtual int add_postioning_scheduled(class_positioning_scheduled& schedule);
    virtual int delete_postioning_scheduled(unsigned short id);
    virtual int edit_postioning_scheduled(class_positioning_scheduled& schedule);

protected:
    int m_time_out = 2000;
};

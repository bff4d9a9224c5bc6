#pragma once

#include "class_bl_common.h"
#include "fencing_item.h"

// Geo-fences. The base serves device families without fence commands: every
// operation answers 4 and touches nothing.
class DEVLINK_EXPORT class_bl_fencing_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_fencing_base(QObject* parent = nullptr);

    virtual int get_fencing_num(fencing_num& num);
    virtual int get_fencing_item(unsigned short id, fencing_item& item);
    // id and number receive the device's two values for the new fence.
    virtual int add_fencing_item(fencing_item& item, unsigned short& id, unsigned short& number);
    virtual int del_fencing_item(unsigned short id);
    virtual int modify_fencing_item(fencing_item item);

protected:
    int m_time_out = 0; // set by the variant that talks to the device
};

#pragma once

#include "class_bl_common.h"
#include "class_member.h"

#include <QString>
#include <QVector>

// Members and log deletion. The base serves device families without these
// commands: every operation answers 4 (not supported) and touches nothing.
class DEVLINK_EXPORT class_bl_setting_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_setting_base(QObject* parent = nullptr);

    // indexes must hold 30 ints.
    virtual int setting_get_member_list(int& count, int& second, int* indexes);
    virtual int setting_get_all_members(QVector<class_member>& members, int& second);
    virtual int setting_get_one_member(int index, class_member& member);
    virtual int setting_add_member(class_member& member);
    virtual int setting_delete_member(int index);
    virtual int setting_modify_member(class_member& member);
    virtual int setting_delete_history(QString& name);
    virtual int setting_delete_position(QString& name);

protected:
    int m_time_out = 0; // set by the variant that talks to the device
};

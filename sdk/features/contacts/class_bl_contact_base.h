#pragma once

#include "class_bl_common.h"
#include "class_contact.h"

#include <QList>

// Contacts. The base serves device families without a phone book: every
// operation answers 4 and touches nothing.
class DEVLINK_EXPORT class_bl_contact_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_contact_base(QObject* parent = nullptr);

    virtual int contact_load();
    virtual int contact_load(MEMORY_LOCATION location);
    virtual int contact_get_memory_usage(int& used, int& total, MEMORY_LOCATION location);
    virtual int contact_get_all(QList<class_contact>& contacts, MEMORY_LOCATION location);
    virtual int contact_add(int& index, const class_contact& contact);
    virtual int contact_edit(const class_contact& contact);
    virtual int contact_delete(int index, MEMORY_LOCATION location);
    virtual int contact_delete_all(int group_id, MEMORY_LOCATION location);
    virtual int contact_get_groups(QList<class_contact_group>& groups);
    virtual int contact_add_group(int& id, const class_contact_group& group);
    virtual int contact_edit_group(const class_contact_group& group);
    virtual int contact_delete_group(int id);
    virtual int contact_get_sim_field_para(MEMORY_LOCATION location, int field, int& first, int& second);

signals:
    // Load progress: read, total; -1, -1 at the end and after a failure.
    void signal_contact_loading(int done, int total);

protected:
    int m_time_out = 0; // set by the variant that talks to the device
};

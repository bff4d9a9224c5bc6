#pragma once

#include "class_bl_sms_base.h"

// The DIAG variant of device mail. Only its device-family subclasses talk to a
// device; this class answers as the base does.
class DEVLINK_EXPORT class_bl_sms_diag_base : public class_bl_sms_base
{
    Q_OBJECT
public:
    explicit class_bl_sms_diag_base(QObject* parent = nullptr);

    int sms_load() override;
    int sms_get_memory_usage(int& used, int& total, MEMORY_LOCATION location) override;
    int sms_get_all(QList<class_msg>& messages, MEMORY_LOCATION location) override;
    int sms_send(int& id, class_msg& message) override;
    int sms_add(int& id, class_msg& message) override;
    int sms_edit(class_msg& message) override;
    int sms_delete(int index, MEMORY_LOCATION location, MSG_TYPE type, int box) override;
    int sms_delete_all(MEMORY_LOCATION location, int box) override;
    int sms_set_status(class_msg message, bool read) override;
    int sms_get_boxes(QList<class_msg_box>& boxes) override;
    int sms_add_box(int id, const class_msg_box& box) override;
    int sms_edit_box(const class_msg_box& box) override;
    int sms_delete_box(int id) override;
    int sms_load(MEMORY_LOCATION location) override;
};

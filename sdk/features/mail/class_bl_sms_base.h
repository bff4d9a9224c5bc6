#pragma once

#include "class_bl_common.h"
#include "class_msg.h"
#include "class_response_cmd.h"

#include <QList>

// Device mail. The base serves device families without mail: every operation
// answers 4 and touches nothing, and its indication slot ignores every frame.
class DEVLINK_EXPORT class_bl_sms_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_sms_base(QObject* parent = nullptr);

    virtual int sms_load();
    virtual int sms_get_memory_usage(int& used, int& total, MEMORY_LOCATION location);
    virtual int sms_get_all(QList<class_msg>& messages, MEMORY_LOCATION location);
    virtual int sms_send(int& id, class_msg& message);
    virtual int sms_add(int& id, class_msg& message);
    virtual int sms_edit(class_msg& message);
    virtual int sms_delete(int index, MEMORY_LOCATION location, MSG_TYPE type, int box);
    virtual int sms_delete_all(MEMORY_LOCATION location, int box);
    virtual int sms_set_status(class_msg message, bool read);
    virtual int sms_get_boxes(QList<class_msg_box>& boxes);
    virtual int sms_add_box(int id, const class_msg_box& box);
    virtual int sms_edit_box(const class_msg_box& box);
    virtual int sms_delete_box(int id);

public slots:
    // An unsolicited frame from the router: the new-mail indication.
    virtual void slot_sms_new_arrival(class_response_cmd response);

public:
    virtual int sms_load(MEMORY_LOCATION location);

signals:
    // A new message was read; delete_index is the indication's own number.
    void signal_sms_new_arrival(class_msg message, unsigned int delete_index);
    // Load progress: done, expected; -1, -1 at the end or after a failure.
    void signal_sms_loading(int done, int total);

protected:
    int m_time_out = 3000;
};

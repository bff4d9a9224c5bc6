#pragma once

#include "class_bl_sms_diag_base.h"

class class_send_cmd;
class q31_diag_load_sms_list_rsp;

// Device mail of the q31 device family: the one mail object that talks to a device.
// It keeps the messages read from the device memory in msg_cache.
class DEVLINK_EXPORT class_bl_sms_diag_q31 : public class_bl_sms_diag_base
{
    Q_OBJECT
public:
    explicit class_bl_sms_diag_q31(QObject* parent = nullptr);

    // The device ends its list with an end id and each message with a last part;
    // these bound a device that never does.
    static constexpr int max_list_pages = 4096;
    static constexpr int max_message_parts = 1024;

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

    // The device-memory part of a load.
    virtual int sms_load_me();
    // The same for the SIM store (box 0, no box request); nothing calls it.
    virtual int sms_load_sm();

    int time_out() const { return m_time_out; }

public slots:
    void slot_sms_new_arrival(class_response_cmd response) override;

protected:
    QList<class_msg> msg_cache;
    int loaded_count = 0;
    int expected_count = 0;

private:
    enum READ_RESULT
    {
        READ_OK,
        READ_REFUSED, // the device refused a part: the message is not read
        READ_FAILED   // no answer, or a device that never ends the message
    };

    // One request and its reply: 0, or 3 when nothing was built, the exchange failed
    // or the device rejected the request.
    int exchange(class_response_cmd& reply, const class_send_cmd& cmd, int time_out);
    int load_store(MEMORY_LOCATION location, bool ask_box);
    READ_RESULT read_message(class_msg& message, int box, quint32 id, quint32 type, MEMORY_LOCATION location);
    // Stores the message's text part by part (add or edit); 0, or the failing step's code.
    int store_parts(class_msg& message, bool add, unsigned int& last_id);
};

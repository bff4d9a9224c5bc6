#pragma once

#include "class_msg.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"
#include "memory_location.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// One entry of the mail list reply (command 0x21), kept whole.
class DEVLINK_EXPORT q31_diag_load_sms_list_rsp
{
public:
    static constexpr int size = 954;
    static constexpr quint32 end_of_list = 0xFFFFFFFFu;

    QByteArray raw; // the entry's bytes, zero-filled to size

    quint32 message_id() const; // offset 14
    quint32 type_code() const;  // offset 22
    QString text() const;       // UTF-8 at 698, up to its first zero within 256 bytes
};

// The new-mail indication (4B 0E 28 00), read from its first 310 bytes.
class DEVLINK_EXPORT q31_diag_new_sms_ind
{
public:
    quint32 storage_code = 0; // offset 6
    quint32 type_code = 0;    // offset 10
    qint32 box = 0;           // offset 14
    quint32 message_id = 0;   // offset 18
    quint32 delete_index = 0; // offset 278
};

// Builds and decodes the device mail commands of the q31 device family (subsystem 0x0E).
class DEVLINK_EXPORT class_protocol_diag_q31_sms : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_q31_sms(QObject* parent = nullptr);

    enum COMMAND : quint16
    {
        CMD_GET_BOX = 0x20,
        CMD_LOAD = 0x21,
        CMD_MEMORY_USAGE = 0x22,
        CMD_GET = 0x23,
        CMD_STORE = 0x24,
        CMD_SET_STATUS = 0x25,
        CMD_DELETE = 0x26,
        CMD_DELETE_ALL = 0x27,
        IND_NEW_MAIL = 0x28
    };
    // Storage codes on the wire.
    enum STORAGE : quint32
    {
        STORAGE_SM = 5,
        STORAGE_ME = 6,
        STORAGE_OTHER = 7
    };
    static constexpr int part_bytes_out = 256; // text bytes one store or send request carries
    static constexpr int part_bytes_in = 384;  // text bytes one message reply may carry
    static constexpr int message_reply_size = 1090;
    static constexpr int store_request_size = 479;
    static constexpr int number_bytes = 40;
    // The largest message text the SDK assembles: far above any message the device
    // keeps, but small enough that a bad length cannot make it allocate at will.
    static constexpr quint32 max_body_bytes = 256 * 1024;

    // True and the storage code for 1, 2 and 4; false (code untouched) otherwise.
    static bool memory_location_to_storage_type(unsigned int& storage, MEMORY_LOCATION location);
    // 6 gives 1, 5 gives 2, 7 gives 4, anything else 0.
    static int storage_type_to_memory_location(quint32 storage);
    // The message's status bit and folder from the device's status code.
    static void status_from_device(quint32 code, class_msg& message);
    static int type_from_device(quint32 code);
    static quint32 status_to_device(int status);
    static quint32 type_to_device(int msg_type);
    static quint32 status_to_folder_code(int status);
    // The bytes of a message text as the device keeps it in that store: UTF-8 in the
    // device memory, UTF-16 little-endian elsewhere.
    static QByteArray encode_body(const QString& body, int location);

    int make_sms_get_box_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location, int value) const;
    int make_sms_load_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location, int box,
                              unsigned int page) const;
    int make_sms_get_memory_usage_cmd_andriod(class_send_cmd& cmd, MEMORY_LOCATION location) const;
    int make_sms_get_memory_usage_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location) const;
    int make_sms_get_cmd_q31(class_send_cmd& cmd, int box, unsigned int message_id, unsigned int type,
                             MEMORY_LOCATION location, unsigned int offset) const;
    // One part of a store: the next min(remaining, 256) bytes at text; text advances,
    // remaining drops. add is false for an edit.
    int make_sms_add_edit_cmd_q31(class_send_cmd& cmd, const char*& text, int& remaining, unsigned int offset,
                                  const class_msg& message, bool add) const;
    // One part of a send to the message's one number; 1 and nothing built when it is empty.
    int make_sms_send_cmd_q31(class_send_cmd& cmd, const char*& text, int& remaining, unsigned int offset,
                              const class_msg& message) const;
    int make_sms_set_status_cmd_q31(class_send_cmd& cmd, unsigned int folder, int index,
                                    MEMORY_LOCATION location, bool read) const;
    int make_sms_delete_cmd_q31(class_send_cmd& cmd, int index, MEMORY_LOCATION location, MSG_TYPE type,
                                int box) const;
    int make_sms_delete_all_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location, unsigned int box) const;

    int parse_sms_get_memory_usage_res_andriod(int& used, int& total,
                                               const class_response_cmd& response) const;
    int parse_sms_get_memory_usage_res_q31(int& used, int& total, const class_response_cmd& response) const;
    int parse_sms_get_box_cmd_q31(int& box, const class_response_cmd& response) const;
    // 11 at the end of the list; 3 for a reply too short to carry an entry's id and
    // type; else 0, the entry appended when its type code is 1.
    int parse_sms_load_cmd_q31(QList<q31_diag_load_sms_list_rsp>& entries,
                               const class_response_cmd& response) const;
    // One part of a message; offset advances over the part, more is the device's flag.
    int parse_sms_get_cmd_q31(class_msg& message, const class_response_cmd& response, unsigned int& offset,
                              int& more) const;
    int parse_sms_add_cmd_q31(int& id, const class_response_cmd& response) const;
    int parse_sms_edit_cmd_q31(unsigned int& first, unsigned int& second, unsigned int& third,
                               const class_response_cmd& response) const;
    int parse_sms_send_cmd_q31(unsigned int& first, unsigned int& second, int& third,
                               const class_response_cmd& response) const;
    int parse_sms_set_status_cmd_q31(const class_response_cmd& response) const;
    int parse_sms_delete_cmd_q31(const class_response_cmd& response) const;
    int parse_sms_delete_all_cmd_q31(const class_response_cmd& response) const;
    // 0 for a new-mail indication that carries its message's id; 1 otherwise.
    int parse_sms_new_arrival_ind_q31(q31_diag_new_sms_ind& indication,
                                      const class_response_cmd& response) const;

private:
    int make_store_part(class_send_cmd& cmd, const char*& text, int& remaining, unsigned int offset,
                        const class_msg& message, bool send, bool add) const;

    // The parts of the message being read are assembled here.
    mutable QByteArray m_body_buffer;
};

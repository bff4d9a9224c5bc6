#pragma once

#include "class_member.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>
#include <QString>

// Builds and decodes the member and log-deletion commands (subsystem 0xD9).
class DEVLINK_EXPORT class_protocol_diag_setting : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_setting(QObject* parent = nullptr);

    static constexpr int member_list_indexes = 30;
    // The longest texts a member's fields hold, in UTF-16 units (each field keeps a
    // terminating zero unit behind them), and the longest log name in UTF-8 bytes.
    static constexpr int name_units = 30;
    static constexpr int email_units = 128;
    static constexpr int phone_units = 11;
    static constexpr int log_name_bytes = 512;

    int make_setting_get_member_list_cmd(class_send_cmd& cmd) const;
    int make_setting_get_one_member_cmd(class_send_cmd& cmd, int index) const;
    int make_setting_delete_member_cmd(class_send_cmd& cmd, int index) const;
    // A member whose name, e-mail or phone is longer than its field is refused (1, the
    // command left empty): a cut address or number would reach someone else.
    int make_setting_add_member_cmd(class_send_cmd& cmd, class_member& member) const;
    int make_setting_modify_member_cmd(class_send_cmd& cmd, class_member& member) const;
    // A name longer than its field, or one holding a zero character (the device would
    // read a shorter name and delete another log), is refused (1, the command left empty).
    int make_setting_history_delete_cmd(class_send_cmd& cmd, QString& name) const;
    int make_setting_position_delete_cmd(class_send_cmd& cmd, QString& name) const;

    // Every decoder requires the exact reply length (3 otherwise) and answers 1 on a
    // non-zero device status.
    // On success count (never above 30, whatever the device sends), the second value
    // and all 30 indexes are written.
    int parse_setting_get_member_list_cmd(int& count, int& second, int* indexes,
                                          const class_response_cmd& response) const;
    // Writes id and the texts and ORs the flag bits in (none is cleared); the owner bit
    // is also set when the member handed in has index 0.
    int parse_setting_get_one_member_cmd(class_member& member, const class_response_cmd& response) const;
    int parse_setting_add_member_cmd(int& index, int& id, const class_response_cmd& response) const;
    // status receives the device's status byte.
    int parse_setting_delete_member_cmd(int& status, const class_response_cmd& response) const;
    int parse_setting_modify_member_cmd(int& status, const class_response_cmd& response) const;
    // result receives the device's 32-bit result.
    int parse_setting_history_delete_cmd(int& result, const class_response_cmd& response) const;
    int parse_setting_position_delete_cmd(int& result, const class_response_cmd& response) const;
};

#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include "class_fota_new_version.h"

#include <QObject>
#include <QString>

// Builds and decodes the advanced settings commands: log FIFO, passwords, login
// and logout, the simulated crash and the firmware update (subsystem 0xD9).
class DEVLINK_EXPORT class_protocol_diag_advanced_device_setting : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_advanced_device_setting(QObject* parent = nullptr);

    // The password as the device holds it: 8-bit ASCII text of at most max_length
    // characters. false for a longer text or one with a character outside ASCII (or
    // a NUL, which would end it early): such a password is refused, never cut or
    // mapped to other bytes.
    static bool password_bytes(const QString& password, int max_length, QByteArray& bytes);
    static constexpr int device_password_length = 10;
    static constexpr int mail_password_length = 4;

    // Password builders leave the command empty and answer 1 (3 for the mail
    // password) for a refused password.
    int make_compare_password_cmd(class_send_cmd& cmd, QString& password, bool check) const;
    int make_set_password_cmd(class_send_cmd& cmd, QString& password) const;
    int make_set_password_for_mail_cmd(class_send_cmd& cmd, QString& password) const;
    int make_get_password_cmd(class_send_cmd& cmd) const;
    int make_get_password_for_mail_cmd(class_send_cmd& cmd) const;
    int make_resend_password_cmd(class_send_cmd& cmd) const;
    int make_send_login_to_device_cmd(class_send_cmd& cmd) const;
    int make_simulate_crash_cmd(class_send_cmd& cmd) const;
    int make_send_logout_to_device_cmd(class_send_cmd& cmd) const;
    int make_get_FIFO_cmd(class_send_cmd& cmd) const;
    // 1: delete the oldest logs when the store is full, 0: do not.
    int make_set_FIFO_cmd(class_send_cmd& cmd, unsigned char value) const;
    int make_fota_get_new_version_cmd(class_send_cmd& cmd) const;
    // 1: download the new version now, 0: do not.
    int make_fota_download_new_version_cmd(class_send_cmd& cmd, unsigned char answer) const;
    int make_fota_get_is_downloading_cmd(class_send_cmd& cmd) const;
    int make_fota_get_is_package_exist_cmd(class_send_cmd& cmd) const;
    int make_fota_get_last_update_result_cmd(class_send_cmd& cmd) const;
    int make_fota_get_time_cmd(class_send_cmd& cmd) const;
    int make_fota_set_time_cmd(char& hour, char& minute, class_send_cmd& cmd) const;

    int parse_send_login_to_device_rsp(const class_response_cmd& response, int& answer) const;
    int parse_send_logout_to_device_rsp(const class_response_cmd& response) const;
    int parse_simulate_crash_rsp(const class_response_cmd& response) const;
    int parse_resend_password_rsp(const class_response_cmd& response, int& answer) const;
    int parse_set_password_rsp(const class_response_cmd& response) const;
    int parse_set_password_for_mail_rsp(const class_response_cmd& response) const;
    // The passwords read back: 1 on a non-zero status (the output untouched), else the
    // 8-bit text from offset 5 up to its first zero byte (at most 10, resp. 4 characters).
    int parse_get_password_rsp(const class_response_cmd& response, QString& password) const;
    int parse_get_password_for_mail_rsp(const class_response_cmd& response, QString& password) const;
    // 4 to 7: the comparison's answer 0 to 3 plus 4; 1 on failure.
    int parse_compare_password_rsp(const class_response_cmd& response) const;
    int parse_set_FIFO_rsp(const class_response_cmd& response) const;
    int parse_get_FIFO_rsp(int& value, const class_response_cmd& response) const;
    int parse_fota_get_new_version_rsp(const class_response_cmd& response, char& state) const;
    int parse_fota_download_new_version_rsp(const class_response_cmd& response) const;
    int parse_fota_get_is_downloading_rsp(const class_response_cmd& response, char& downloading) const;
    int parse_fota_get_is_package_exist_rsp(const class_response_cmd& response, char& exists) const;
    int parse_fota_get_last_update_result_rsp(const class_response_cmd& response, int& result) const;
    int parse_fota_get_time_rsp(const class_response_cmd& response, char& first, char& second) const;
    int parse_fota_set_time_rsp(const class_response_cmd& response) const;
    // The two device indications of a firmware download.
    int parse_fota_download_status_rsp(const class_response_cmd& response, char& state, char& percent) const;
    int parse_fota_low_battery_rsp(const class_response_cmd& response, char& value) const;
    // The version-check indication: state at 4, the UTF-8 description from 5 up to its
    // first zero byte or the end of its 512 bytes. 1 when the state byte is missing.
    int parse_fota_new_version_rsp(const class_response_cmd& response, class_fota_new_version& version) const;
};

#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>
#include <QString>

// Builds and decodes the general device settings commands (subsystem 0xD9): the
// device name, the clock, the beep function and its preview, the mail resend.
// Every builder empties the command first; every reply carries the device's
// status at 4 (0 done), which the decoders answer as 0 or 1.
class DEVLINK_EXPORT class_protocol_diag_general_device_setting : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_general_device_setting(QObject* parent = nullptr);

    // The name field of the name commands: 31 UTF-16 units, zero-filled behind.
    static constexpr int name_units = 31;

    int make_get_personal_device_name_cmd(class_send_cmd& cmd) const;
    // A longer name is cut to the field.
    int make_set_personal_device_name_cmd(class_send_cmd& cmd, QString name) const;
    int make_get_device_time_cmd(class_send_cmd& cmd) const;
    int make_set_device_time_cmd(class_send_cmd& cmd, unsigned short year, unsigned char month,
                                 unsigned char day, unsigned char hour, unsigned char minute) const;
    int make_resend_of_mail_cmd(class_send_cmd& cmd) const;
    int make_get_beep_function_cmd(class_send_cmd& cmd) const;
    int make_set_beep_function_cmd(class_send_cmd& cmd, unsigned char b1, unsigned char b2,
                                   unsigned char b3) const;
    int make_preview_beep_pattern_cmd(class_send_cmd& cmd, unsigned char b1, unsigned char b2,
                                      unsigned char b3) const;

    // On status 0 the name becomes the received text; otherwise it is untouched.
    int parse_get_personal_device_name_cmd(QString& name, const class_response_cmd& response) const;
    int parse_set_personal_device_name_cmd(const class_response_cmd& response) const;
    // The five values are written whatever the status.
    int parse_get_device_time_rsp(const class_response_cmd& response, unsigned short& year,
                                  unsigned char& month, unsigned char& day, unsigned char& hour,
                                  unsigned char& minute) const;
    int parse_set_device_time_rsp(const class_response_cmd& response) const;
    // The three values are written whatever the status.
    int parse_get_beep_function_rsp(const class_response_cmd& response, unsigned char& b1, unsigned char& b2,
                                    unsigned char& b3) const;
    int parse_set_beep_function_rsp(const class_response_cmd& response) const;
    int parse_preview_beep_pattern_rsp(const class_response_cmd& response) const;
    int parse_resend_of_mail_rsp(const class_response_cmd& response) const;
};

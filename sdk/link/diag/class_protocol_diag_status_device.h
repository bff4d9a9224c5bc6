#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"
#include "usim_status.h"

#include <QMultiMap>
#include <QObject>
#include <QString>

// Builds and decodes the device status commands (subsystem 0xD9): name, number,
// mail address, battery, full reset, version, password check, storage, SIM state.
class DEVLINK_EXPORT class_protocol_diag_status_device : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_status_device(QObject* parent = nullptr);

    // The longest device password, in characters.
    static constexpr int max_password_length = 10;
    // The device name field, in UTF-16 units (no terminating zero when full).
    static constexpr int device_name_units = 31;

    int make_get_device_gps_name_cmd(class_send_cmd& cmd) const;
    // A longer name is cut to its first 31 units (a surrogate pair is never split).
    int make_set_device_name_cmd(class_send_cmd& cmd, QString name) const;
    int make_get_device_msisdn_cmd(class_send_cmd& cmd) const;
    int make_get_device_email_cmd(class_send_cmd& cmd) const;
    int make_get_device_battery_cmd(class_send_cmd& cmd) const;
    int make_device_all_reset_cmd(class_send_cmd& cmd) const;
    // A password longer than 10 characters, or one with a character outside ASCII,
    // is refused: the command stays empty and the result is 1. A password cut to
    // its field would let a longer wrong one pass.
    int make_device_cmp_password_cmd(class_send_cmd& cmd, QString password) const;
    int make_device_get_version_cmd(class_send_cmd& cmd) const;
    int make_device_get_storage_cmd(class_send_cmd& cmd) const;
    int make_device_get_usim_status_cmd(class_send_cmd& cmd) const;

    // Texts: 1 on a non-zero status (or none at all), the output untouched; else
    // the output is replaced by the text and the result is 0.
    int parse_get_device_name_cmd(const class_response_cmd& response, QString& name) const;
    int parse_get_device_msisdn_cmd(const class_response_cmd& response, QString& msisdn) const;
    int parse_get_device_email_cmd(const class_response_cmd& response, QString& email) const;
    // Replaces the map by "Device_IMEI" and "Outer_version". The byte at 4 is not a
    // status; a reply without the IMEI field answers 1 and leaves the map.
    int parse_device_get_version_cmd(const class_response_cmd& response,
                                     QMultiMap<QString, QString>& version) const;
    // The firmware version as shown: the text up to the end of the number after its
    // last "." (1.0.4 followed by words stays 1.0.4, 1.0.12 stays 1.0.12).
    static QString trim_outer_version(const QString& text);

    int parse_device_get_usim_status_cmd(const class_response_cmd& response, USIM_STATUS& status) const;
    int parse_device_get_storage_cmd(const class_response_cmd& response, int& first, int& second) const;
    int parse_get_device_battery_cmd(const class_response_cmd& response, int& level) const;
    int parse_device_cmp_password_cmd(const class_response_cmd& response) const;
    int parse_device_all_reset_cmd(const class_response_cmd& response) const;
    int parse_set_device_name_cmd(const class_response_cmd& response) const;
};

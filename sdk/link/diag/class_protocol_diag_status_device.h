#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"
#include "usim_status.h"

#include <QObject>

// Builds and decodes the device status commands (subsystem 0xD9).
class DEVLINK_EXPORT class_protocol_diag_status_device : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_status_device(QObject* parent = nullptr);

    int parse_device_get_usim_status_cmd(const class_response_cmd& response, USIM_STATUS& status) const;
    int parse_device_get_storage_cmd(const class_response_cmd& response, int& first, int& second) const;
    int parse_get_device_battery_cmd(const class_response_cmd& response, int& level) const;
    int parse_device_cmp_password_cmd(const class_response_cmd& response) const;
    int parse_device_all_reset_cmd(const class_response_cmd& response) const;
    int parse_set_device_name_cmd(const class_response_cmd& response) const;

    // The longest device password, in characters.
    static constexpr int max_password_length = 10;
};

#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds and decodes the general device settings commands (subsystem 0xD9).
class DEVLINK_EXPORT class_protocol_diag_general_device_setting : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_general_device_setting(QObject* parent = nullptr);

    int make_set_device_time_cmd(class_send_cmd& cmd, unsigned short year, unsigned char month,
                                 unsigned char day, unsigned char hour, unsigned char minute) const;
    // 0 when the status at 4 is 0, else 1.
    int parse_set_device_time_rsp(const class_response_cmd& response) const;
};

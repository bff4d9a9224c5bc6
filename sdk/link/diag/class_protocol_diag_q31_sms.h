#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds and decodes the device mail commands of the q31 device family (subsystem 0x0E).
class DEVLINK_EXPORT class_protocol_diag_q31_sms : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_q31_sms(QObject* parent = nullptr);

    int parse_sms_get_memory_usage_res_andriod(int& used, int& total,
                                               const class_response_cmd& response) const;
    int parse_sms_get_box_cmd_q31(int& box, const class_response_cmd& response) const;
    int parse_sms_add_cmd_q31(int& id, const class_response_cmd& response) const;
    int parse_sms_edit_cmd_q31(unsigned int& first, unsigned int& second, unsigned int& third,
                               const class_response_cmd& response) const;
    int parse_sms_send_cmd_q31(unsigned int& first, unsigned int& second, int& third,
                               const class_response_cmd& response) const;
    int parse_sms_set_status_cmd_q31(const class_response_cmd& response) const;
    int parse_sms_delete_cmd_q31(const class_response_cmd& response) const;
};

#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds and decodes the positioning commands: continuous positioning and the
// positioning schedules (subsystem 0xD9).
class DEVLINK_EXPORT class_protocol_diag_positionning_setting : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_positionning_setting(QObject* parent = nullptr);

    int parse_set_postioning_continous_rsp(const class_response_cmd& response) const;
    int parse_get_postioning_continous_rsp(unsigned short& first, unsigned int& second,
                                           const class_response_cmd& response) const;
    // ids: the caller's array of 20.
    int parse_get_postioning_scheduled_num_rsp(unsigned short& first, unsigned short& second,
                                               unsigned short* ids, const class_response_cmd& response) const;
    int parse_add_postioning_scheduled_rsp(unsigned short& first, unsigned short& second,
                                           const class_response_cmd& response) const;
    int parse_edit_postioning_scheduled_rsp(const class_response_cmd& response) const;
    int parse_delete_postioning_scheduled_rsp(const class_response_cmd& response) const;
};

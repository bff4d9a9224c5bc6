#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds and decodes the member and log-deletion commands (subsystem 0xD9).
class DEVLINK_EXPORT class_protocol_diag_setting : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_setting(QObject* parent = nullptr);

    static constexpr int member_list_indexes = 30;

    int make_setting_get_member_list_cmd(class_send_cmd& cmd) const;
    // The reply must be exactly 69 bytes (3 otherwise); 1 on a non-zero status. On
    // success count, the second value and all 30 indexes are written.
    int parse_setting_get_member_list_cmd(int& count, int& second, int* indexes,
                                          const class_response_cmd& response) const;
};

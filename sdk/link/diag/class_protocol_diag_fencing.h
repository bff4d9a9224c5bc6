#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"
#include "fencing_item.h"

#include <QObject>

// Builds and decodes the geo-fence commands (subsystem 0xD9).
class DEVLINK_EXPORT class_protocol_diag_fencing : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_fencing(QObject* parent = nullptr);

    int parse_modify_fencing_item_cmd(const class_response_cmd& response) const;
    int parse_del_fencing_item_cmd(const class_response_cmd& response) const;
    int parse_add_fencing_item_cmd(const class_response_cmd& response, unsigned short& id,
                                   unsigned short& number) const;
    int parse_get_fencing_num_cmd(const class_response_cmd& response, fencing_num& num) const;
    int parse_get_fencing_item_cmd(const class_response_cmd& response, fencing_item& item) const;
};

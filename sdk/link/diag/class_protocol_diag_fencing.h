#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"
#include "fencing_item.h"

#include <QObject>

// Builds and decodes the geo-fence commands (subsystem 0xD9). Every builder
// empties the command first.
class DEVLINK_EXPORT class_protocol_diag_fencing : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_fencing(QObject* parent = nullptr);

    // The fence ids the count reply carries, whatever count it claims.
    static constexpr int fence_ids = 20;

    int make_get_fencing_num_cmd(class_send_cmd& cmd) const;
    int make_get_fencing_item_cmd(class_send_cmd& cmd, unsigned short id) const;
    // Circles go out up to the first of radius 0; its bytes and all later ones stay zero.
    int make_add_fencing_item_cmd(class_send_cmd& cmd, fencing_item& item) const;
    int make_del_fencing_item_cmd(class_send_cmd& cmd, unsigned short id) const;
    // As the add, behind the fence's id and number.
    int make_modify_fencing_item_cmd(class_send_cmd& cmd, fencing_item item) const;

    int parse_modify_fencing_item_cmd(const class_response_cmd& response) const;
    int parse_del_fencing_item_cmd(const class_response_cmd& response) const;
    int parse_add_fencing_item_cmd(const class_response_cmd& response, unsigned short& id,
                                   unsigned short& number) const;
    // num is at most 20, so that a caller that walks the first num ids stays inside ids.
    int parse_get_fencing_num_cmd(const class_response_cmd& response, fencing_num& num) const;
    int parse_get_fencing_item_cmd(const class_response_cmd& response, fencing_item& item) const;
};

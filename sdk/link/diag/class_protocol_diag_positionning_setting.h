#pragma once

#include "class_positioning_scheduled.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds and decodes the positioning commands: continuous positioning and the
// positioning schedules (subsystem 0xD9). Every builder empties the command first.
class DEVLINK_EXPORT class_protocol_diag_positionning_setting : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_positionning_setting(QObject* parent = nullptr);

    // The schedule ids the count reply carries, whatever count it claims.
    static constexpr int schedule_ids = 20;
    static constexpr int name_units = 31;

    int make_get_postioning_scheduled_num_cmd(class_send_cmd& cmd) const;
    int make_get_postioning_scheduled_cmd(class_send_cmd& cmd, unsigned short id) const;
    // The end date: from end_date when has_end_date, else 9999-99-99.
    int make_add_postioning_scheduled_cmd(class_send_cmd& cmd, class_positioning_scheduled& schedule) const;
    int make_delete_postioning_scheduled_cmd(class_send_cmd& cmd, unsigned short id) const;
    // The end date: from the digits of end_date_ful_str, whatever has_end_date says.
    int make_edit_postioning_scheduled_cmd(class_send_cmd& cmd, class_positioning_scheduled& schedule) const;
    int make_get_postioning_continous_cmd(class_send_cmd& cmd) const;
    // interval in seconds, duration in minutes.
    int make_set_postioning_continous_cmd(class_send_cmd& cmd, unsigned short& interval,
                                          unsigned int& duration) const;

    int parse_set_postioning_continous_rsp(const class_response_cmd& response) const;
    int parse_get_postioning_continous_rsp(unsigned short& first, unsigned int& second,
                                           const class_response_cmd& response) const;
    // ids: the caller's array of 20. The count is at most 20, so that a caller that
    // walks the first count ids stays inside the array.
    int parse_get_postioning_scheduled_num_rsp(unsigned short& first, unsigned short& second,
                                               unsigned short* ids, const class_response_cmd& response) const;
    // Fills every field of the schedule but id (and the panel's own valid mark).
    int parse_get_postioning_scheduled_rsp(class_positioning_scheduled& schedule,
                                           const class_response_cmd& response) const;
    int parse_add_postioning_scheduled_rsp(unsigned short& first, unsigned short& second,
                                           const class_response_cmd& response) const;
    int parse_edit_postioning_scheduled_rsp(const class_response_cmd& response) const;
    int parse_delete_postioning_scheduled_rsp(const class_response_cmd& response) const;
};

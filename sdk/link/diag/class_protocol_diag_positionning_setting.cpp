#include "class_protocol_diag_positionning_setting.h"

#include "class_diag_record.h"

class_protocol_diag_positionning_setting::class_protocol_diag_positionning_setting(QObject* parent)
    : QObject(parent)
{
}

int class_protocol_diag_positionning_setting::parse_set_postioning_continous_rsp(
    const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

int class_protocol_diag_positionning_setting::parse_get_postioning_continous_rsp(
    unsigned short& first, unsigned int& second, const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 11);
    if (!r.status_ok())
        return 1;
    first = r.u16(5);
    second = r.u32(7);
    return 0;
}

int class_protocol_diag_positionning_setting::parse_get_postioning_scheduled_num_rsp(
    unsigned short& first, unsigned short& second, unsigned short* ids,
    const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 49);
    if (!r.status_ok())
        return 1;
    first = r.u16(5);
    second = r.u16(7);
    if (ids) {
        for (int i = 0; i < 20; ++i)
            ids[i] = r.u16(9 + 2 * i);
    }
    return 0;
}

int class_protocol_diag_positionning_setting::parse_add_postioning_scheduled_rsp(
    unsigned short& first, unsigned short& second, const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 9);
    if (!r.status_ok())
        return 1;
    first = r.u16(5);
    second = r.u16(7);
    return 0;
}

int class_protocol_diag_positionning_setting::parse_edit_postioning_scheduled_rsp(
    const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

int class_protocol_diag_positionning_setting::parse_delete_postioning_scheduled_rsp(
    const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

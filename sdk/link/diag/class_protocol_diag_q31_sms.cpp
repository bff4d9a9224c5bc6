#include "class_protocol_diag_q31_sms.h"

#include "class_diag_record.h"

// The mail replies carry a 16-bit status; some must have an exact length.

class_protocol_diag_q31_sms::class_protocol_diag_q31_sms(QObject* parent) : QObject(parent) {}

int class_protocol_diag_q31_sms::parse_sms_get_memory_usage_res_andriod(
    int& used, int& total, const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 14);
    if (!r.status16_ok(4))
        return 1;
    used = r.i32(10);
    total = r.i32(6);
    return 0;
}

int class_protocol_diag_q31_sms::parse_sms_get_box_cmd_q31(int& box, const class_response_cmd& response) const
{
    if (response.payload.size() != 276)
        return 3;
    const class_diag_record r(response.payload);
    if (r.i32(10) == -1)
        return 10;
    box = r.i32(10);
    return 0;
}

int class_protocol_diag_q31_sms::parse_sms_add_cmd_q31(int& id, const class_response_cmd& response) const
{
    if (response.payload.size() != 170)
        return 3;
    const class_diag_record r(response.payload);
    if (r.u16(5) != 0)
        return 12;
    id = r.i32(18);
    return 0;
}

int class_protocol_diag_q31_sms::parse_sms_edit_cmd_q31(unsigned int& first, unsigned int& second,
                                                        unsigned int& third,
                                                        const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 170);
    if (!r.status16_ok(5))
        return 1;
    first = r.u32(10);
    second = r.u32(14);
    third = r.u32(18);
    return 0;
}

int class_protocol_diag_q31_sms::parse_sms_send_cmd_q31(unsigned int& first, unsigned int& second, int& third,
                                                        const class_response_cmd& response) const
{
    if (response.payload.size() != 170)
        return 3;
    const class_diag_record r(response.payload);
    first = r.u32(10);
    second = r.u32(14);
    third = r.i32(18);
    return r.u16(5) != 0 ? 13 : 0;
}

int class_protocol_diag_q31_sms::parse_sms_set_status_cmd_q31(const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 6).status16_ok(4) ? 0 : 1;
}

int class_protocol_diag_q31_sms::parse_sms_delete_cmd_q31(const class_response_cmd& response) const
{
    if (response.payload.size() != 8)
        return 3;
    return class_diag_record(response.payload).u16(6) != 0 ? 14 : 0;
}

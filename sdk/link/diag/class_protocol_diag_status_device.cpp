#include "class_protocol_diag_status_device.h"

#include "class_diag_record.h"

class_protocol_diag_status_device::class_protocol_diag_status_device(QObject* parent) : QObject(parent) {}

int class_protocol_diag_status_device::parse_device_get_usim_status_cmd(const class_response_cmd& response,
                                                                        USIM_STATUS& status) const
{
    // The state byte is the answer itself: a reply without it must not read as "ready".
    const class_diag_record r(response.payload, 5);
    if (!r.holds(4, 1))
        return 1;
    status = static_cast<USIM_STATUS>(r.u8(4));
    return 0;
}

int class_protocol_diag_status_device::parse_device_get_storage_cmd(const class_response_cmd& response,
                                                                    int& first, int& second) const
{
    const class_diag_record r(response.payload, 13);
    if (!r.status_ok())
        return 1;
    first = r.i32(5);
    second = r.i32(9);
    return 0;
}

int class_protocol_diag_status_device::parse_get_device_battery_cmd(const class_response_cmd& response,
                                                                    int& level) const
{
    const class_diag_record r(response.payload, 7);
    if (!r.status_ok())
        return 1;
    level = r.u16(5);
    return 0;
}

int class_protocol_diag_status_device::parse_device_cmp_password_cmd(const class_response_cmd& response) const
{
    // The comparison's answer at 5 decides the result, so it must be there too.
    const class_diag_record r(response.payload, 6);
    if (!r.status_ok() || !r.holds(5, 1))
        return 1;
    return r.u8(5) != 0 ? 1 : 0;
}

int class_protocol_diag_status_device::parse_device_all_reset_cmd(const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

int class_protocol_diag_status_device::parse_set_device_name_cmd(const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

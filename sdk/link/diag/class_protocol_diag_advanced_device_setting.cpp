#include "class_protocol_diag_advanced_device_setting.h"

#include "class_diag_record.h"

// Decoders whose answer is the byte (or word) at 4 fail when the reply does not
// carry it: a header-only reply must not read as a zero answer.

namespace {

int status_only(const class_response_cmd& response)
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

} // namespace

class_protocol_diag_advanced_device_setting::class_protocol_diag_advanced_device_setting(QObject* parent)
    : QObject(parent)
{
}

int class_protocol_diag_advanced_device_setting::parse_send_login_to_device_rsp(
    const class_response_cmd& response, int& answer) const
{
    const class_diag_record r(response.payload, 8);
    if (!r.holds(4, 4))
        return 1;
    answer = static_cast<int>(r.u32(4));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_send_logout_to_device_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_advanced_device_setting::parse_simulate_crash_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_advanced_device_setting::parse_resend_password_rsp(const class_response_cmd& response,
                                                                           int& answer) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.holds(4, 1))
        return 1;
    answer = r.u8(4);
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_set_password_rsp(
    const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 3;
}

int class_protocol_diag_advanced_device_setting::parse_set_password_for_mail_rsp(
    const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 3;
}

int class_protocol_diag_advanced_device_setting::parse_compare_password_rsp(
    const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 6);
    if (!r.status_ok() || !r.holds(5, 1) || r.u8(5) > 3)
        return 1;
    return 4 + r.u8(5);
}

int class_protocol_diag_advanced_device_setting::parse_set_FIFO_rsp(const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_advanced_device_setting::parse_get_FIFO_rsp(int& value,
                                                                    const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 6);
    if (!r.status_ok())
        return 1;
    value = r.u8(5);
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_new_version_rsp(
    const class_response_cmd& response, char& state) const
{
    const class_diag_record r(response.payload, 6);
    if (!r.status_ok())
        return 1;
    state = static_cast<char>(r.u8(5));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_download_new_version_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_is_downloading_rsp(
    const class_response_cmd& response, char& downloading) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.holds(4, 1))
        return 1;
    downloading = static_cast<char>(r.u8(4));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_is_package_exist_rsp(
    const class_response_cmd& response, char& exists) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.holds(4, 1))
        return 1;
    exists = static_cast<char>(r.u8(4));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_last_update_result_rsp(
    const class_response_cmd& response, int& result) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.holds(4, 1))
        return 1;
    result = r.u8(4);
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_time_rsp(const class_response_cmd& response,
                                                                         char& first, char& second) const
{
    const class_diag_record r(response.payload, 7);
    if (!r.status_ok())
        return 1;
    first = static_cast<char>(r.u8(5));
    second = static_cast<char>(r.u8(6));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_set_time_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_advanced_device_setting::parse_fota_download_status_rsp(
    const class_response_cmd& response, char& state, char& percent) const
{
    const class_diag_record r(response.payload, 6);
    if (!r.holds(4, 1))
        return 1;
    state = static_cast<char>(r.u8(4));
    percent = static_cast<char>(r.u8(5));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_low_battery_rsp(
    const class_response_cmd& response, char& value) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.holds(4, 1))
        return 1;
    value = static_cast<char>(r.u8(4));
    return 0;
}

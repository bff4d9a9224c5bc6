// Every DIAG reply decoder on an arbitrary payload: none may read outside it.
#include "class_protocol_diag.h"

#include <cstddef>
#include <cstdint>

// One payload goes to the decoders in turn and their return codes are ignored, since refusing a
// reply is as good an outcome as reading it. A failure shows only as a sanitizer report or as the
// trap on the device name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static, so it is built once and serves later inputs too: whatever a decoder keeps in it
    // carries over to the next input.
    static class_protocol_diag d;
    class_response_cmd r;
    // An exact copy, so that reads past the end are seen by the sanitizer.
    r.payload = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));

    // Scratch outputs, reused from call to call. The plain integers start with no value, so code
    // added here must not read one unless the decoder is known to have set it.
    QString s;
    fencing_num num;
    fencing_item item;
    // No length is passed along with ids, so the decoder itself has to stop at 20 entries,
    // whatever count the payload claims.
    unsigned short a, b, ids[20];
    unsigned int u, v, w;
    int i, j;
    char c, e;
    USIM_STATUS st;

    d.parse_heartbeat_cmd_q31_3(r);
    d.parse_disconnect_cmd_q31_3(r);
    d.parse_connect_cmd_q31_3(r);
    // s is empty before this call, so a refusal that leaves it alone passes; 32 characters pass
    // too, and 33 trap.
    d.parse_get_handshake_device_name_res(s, r);
    if (s.size() > 32)
        __builtin_trap();

    d.parse_get_fencing_num_cmd(r, num);
    d.parse_get_fencing_item_cmd(r, item);
    d.parse_add_fencing_item_cmd(r, a, b);
    d.parse_modify_fencing_item_cmd(r);
    d.parse_del_fencing_item_cmd(r);

    d.parse_get_postioning_continous_rsp(a, u, r);
    d.parse_set_postioning_continous_rsp(r);
    d.parse_get_postioning_scheduled_num_rsp(a, b, ids, r);
    d.parse_add_postioning_scheduled_rsp(a, b, r);
    d.parse_edit_postioning_scheduled_rsp(r);
    d.parse_delete_postioning_scheduled_rsp(r);

    d.parse_get_fifo_rsp(i, r);
    d.parse_set_fifo_rsp(r);
    d.parse_set_password_rsp(r);
    d.parse_compare_password_rsp(r);
    d.parse_resend_password_rsp(r, i);
    d.parse_set_password_for_mail_rsp(r);
    d.parse_send_login_to_device_rsp(r, i);
    d.parse_send_logout_to_device_rsp(r);
    d.parse_simulate_crash_rsp(r);
    d.parse_fota_get_new_version_rsp(r, c);
    d.parse_fota_download_new_version_rsp(r);
    d.parse_fota_get_is_downloading_rsp(r, c);
    d.parse_fota_get_is_package_exist_rsp(r, c);
    d.parse_fota_get_last_update_result_rsp(r, i);
    d.parse_fota_get_time_rsp(r, c, e);
    d.parse_fota_set_time_rsp(r);
    d.parse_fota_download_status_rsp(r, c, e);
    d.parse_fota_low_battery_rsp(r, c);

    d.parse_set_device_name_cmd(r);
    d.parse_get_device_battery_cmd(r, i);
    d.parse_device_all_reset_cmd(r);
    d.parse_device_cmp_password_cmd(r);
    d.parse_device_get_storage_cmd(r, i, j);
    d.parse_device_get_usim_status_cmd(r, st);

    d.parse_sms_get_memory_usage_res_andriod(i, j, r);
    d.parse_sms_get_box_cmd_q31(i, r);
    d.parse_sms_add_cmd_q31(i, r);
    d.parse_sms_edit_cmd_q31(u, v, w, r);
    d.parse_sms_send_cmd_q31(u, v, i, r);
    d.parse_sms_set_status_cmd_q31(r);
    d.parse_sms_delete_cmd_q31(r);
    return 0;
}

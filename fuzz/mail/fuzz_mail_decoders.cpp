// The mail reply decoders on arbitrary replies: each decoder on the whole input, and
// the message decoder on the input cut into a run of replies, as one message's parts
// arrive. None may read outside a reply, and the assembled body stays within its bound.
#include "class_protocol_diag.h"

#include <cstddef>
#include <cstdint>

namespace {

class_response_cmd reply_of(const uint8_t* data, size_t size)
{
    class_response_cmd r;
    // An exact copy, so that reads past the end are seen by the sanitizer.
    r.payload = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
    r.header = r.payload.left(4);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static class_protocol_diag d;
    const class_response_cmd r = reply_of(data, size);
    int i = 0, j = 0;
    unsigned int a = 0, b = 0, c = 0;

    d.parse_sms_get_memory_usage_res_andriod(i, j, r);
    d.parse_sms_get_memory_usage_res_q31(i, j, r);
    d.parse_sms_get_box_cmd_q31(i, r);
    d.parse_sms_add_cmd_q31(i, r);
    d.parse_sms_edit_cmd_q31(a, b, c, r);
    d.parse_sms_send_cmd_q31(a, b, i, r);
    d.parse_sms_set_status_cmd_q31(r);
    d.parse_sms_delete_cmd_q31(r);
    d.parse_sms_delete_all_cmd_q31(r);
    q31_diag_new_sms_ind ind;
    d.parse_sms_new_arrival_ind_q31(ind, r);

    QList<q31_diag_load_sms_list_rsp> entries;
    if (d.parse_sms_load_cmd_q31(entries, r) == 0 && !entries.isEmpty()) {
        if (entries.first().text().toUtf8().size() > 256 * 3)
            __builtin_trap();
        entries.first().message_id();
    }

    // The input as consecutive message replies of 1090 bytes (the last one as it is).
    class_msg message;
    unsigned int offset = 0;
    int more = 0;
    for (size_t at = 0; at < size; at += 1090) {
        const size_t n = size - at < 1090 ? size - at : 1090;
        if (d.parse_sms_get_cmd_q31(message, reply_of(data + at, n), offset, more) != 0)
            continue;
        if (offset > class_protocol_diag_q31_sms::max_body_bytes)
            __builtin_trap();
        if (message.body.size() > int(class_protocol_diag_q31_sms::max_body_bytes))
            __builtin_trap();
    }
    return 0;
}

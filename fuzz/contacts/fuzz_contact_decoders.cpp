// The contacts reply decoders on arbitrary replies; the read decoder also on the
// input cut into a run of 542-byte chunks, as one contact's text arrives.
#include "class_protocol_diag.h"

#include <cstddef>
#include <cstdint>

namespace {

class_response_cmd reply_of(const uint8_t* data, size_t size)
{
    class_response_cmd r;
    r.payload = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
    // A reply shorter than four bytes gets a header just as short, so the decoders meet cut-off
    // headers too.
    r.header = r.payload.left(4);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static class_protocol_diag d;
    const class_response_cmd r = reply_of(data, size);
    int i = 0, j = 0;

    QList<int> indexes;
    // The limit on the index count binds only when the decoder accepts the reply with 0.
    if (d.parse_get_contact_index_list_cmd(indexes, r) == 0 &&
        indexes.size() > class_protocol_diag_contact::max_index_entries)
        __builtin_trap();
    d.parse_add_modifiy_contact_cmd(0, i, r);
    d.parse_delete_contact_cmd(0, r);
    QList<class_contact_group> groups;
    d.parse_get_contact_group_cmd(groups, r);
    d.parse_edit_contact_group_cmd(0, i, r);
    d.parse_get_sim_field_param_cmd(i, j, r);
    d.parse_get_contact_volume_cmd(_andriod_get_contact_volume_rsp_type(), r);

    // These live outside the loop because each chunk continues the contact the one before it
    // began.
    class_contact contact;
    int offset = 0, total = 0;
    QByteArray text;
    bool done = false;
    // An input of 1000 bytes gives chunks of 542 and 458; once done is set, the rest stays unread.
    for (size_t at = 0; at < size && !done; at += 542) {
        const size_t n = size - at < 542 ? size - at : 542;
        if (d.parse_read_contact_cmd(contact, reply_of(data + at, n), offset, total, text, done) != 0)
            break;
        // Holds after every accepted chunk, not just the last: text size <= offset <= total <=
        // max_vcard_bytes.
        if (offset > total || text.size() > offset || total > class_protocol_diag_contact::max_vcard_bytes)
            __builtin_trap();
    }
    return 0;
}

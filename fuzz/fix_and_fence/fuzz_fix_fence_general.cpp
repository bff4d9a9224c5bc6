// The replies of the general settings, positioning and geo-fence commands, of every
// length: no decoder may read outside the payload, and no count or text may leave
// its field. The same bytes also go into the texts the builders cut to their fields.
#include "class_protocol_diag.h"

#include <cstddef>
#include <cstdint>

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static class_protocol_diag d;
    class_response_cmd r;
    // An exact copy, so that reads past the end are seen by the sanitizer.
    r.payload = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
    r.header = r.payload.left(4);

    QString name;
    d.parse_get_personal_device_name_cmd(name, r);
    check(name.size() <= 31);
    unsigned short year;
    unsigned char month, day, hour, minute, b1, b2, b3;
    d.parse_get_device_time_rsp(r, year, month, day, hour, minute);
    d.parse_get_beep_function_rsp(r, b1, b2, b3);
    d.parse_set_personal_device_name_cmd(r);
    d.parse_set_device_time_rsp(r);
    d.parse_set_beep_function_rsp(r);
    d.parse_preview_beep_pattern_rsp(r);
    d.parse_resend_of_mail_rsp(r);

    class_positioning_scheduled s;
    if (d.parse_get_postioning_scheduled_rsp(s, r) == 0) {
        check(s.name.size() <= 31);
        check(s.end_date_ful_str.size() >= 8);
        // End years from 8000 read as 7999-12-31, except 9999, which says "no date
        // range" and is kept as the device sent it: with a month and day that form
        // a date (9999-11-01) the end date is valid, and the schedule has no range.
        check(!s.end_date.isValid() || s.end_date.year() < 8000 ||
              (s.end_date.year() == 9999 && !s.has_end_date));
    }
    unsigned short first, count, ids[20];
    if (d.parse_get_postioning_scheduled_num_rsp(first, count, ids, r) == 0)
        check(count <= 20);
    fencing_num num;
    if (d.parse_get_fencing_num_cmd(r, num) == 0)
        check(num.num <= 20);
    fencing_item item;
    if (d.parse_get_fencing_item_cmd(r, item) == 0) {
        bool ended = false;
        for (const fencing_circle& c : item.circles) {
            ended = ended || c.radius == 0;
            check(!ended || (c.radius == 0 && c.longitude == 0 && c.latitude == 0));
        }
    }

    // Texts from the device's world going the other way.
    const QString text = QString::fromUtf8(r.payload);
    class_send_cmd cmd;
    d.make_set_personal_device_name_cmd(cmd, text);
    check(cmd.data.size() == 66);
    s.name = text;
    s.end_date_ful_str = text;
    d.make_add_postioning_scheduled_cmd(cmd, s);
    check(cmd.data.size() == 82);
    d.make_edit_postioning_scheduled_cmd(cmd, s);
    check(cmd.data.size() == 86);
    d.make_modify_fencing_item_cmd(cmd, item);
    check(cmd.data.size() == 271);
    return 0;
}

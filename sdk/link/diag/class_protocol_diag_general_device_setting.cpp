/*
 * Packs device-settings requests and reads their replies. A builder starts a packet with its
 * command code, appends the values in wire order and lets fill() write the result into the
 * command. Replies share a prefix with the status at offset 4, so values start at 5. Decoders
 * without values go through status_only(), while the others ask the record for a verdict before
 * they touch the caller's variables. No state is kept between calls.
 */
#include "class_protocol_diag_general_device_setting.h"

#include "class_diag_header.h"
#include "class_diag_packet.h"
#include "class_diag_record.h"
#include "class_diag_text.h"

namespace {

constexpr quint16 cmd_get_device_name = 0x0000;
constexpr quint16 cmd_set_device_name = 0x0001;
constexpr quint16 cmd_get_device_time = 0x000D;
constexpr quint16 cmd_set_device_time = 0x000E;
constexpr quint16 cmd_resend_of_mail = 0x0013;
constexpr quint16 cmd_get_beep_function = 0x0032;
constexpr quint16 cmd_set_beep_function = 0x0033;
constexpr quint16 cmd_preview_beep_pattern = 0x0039;

// Each length is the five-byte prefix plus the values: 5 + 62 for a name of 31 units, 5 + 2 + 4
// for the clock, 5 + 3 for the beep bytes, and 5 alone for a bare status. A new field in a reply
// must raise its length here.
constexpr int name_reply_bytes = 67;
constexpr int time_reply_bytes = 11;
constexpr int beep_reply_bytes = 8;
constexpr int status_reply_bytes = 5;

// The values appended to the returned packet follow one another without names or offsets, so the
// order of the chained calls is the wire layout.
class_diag_packet packet(quint16 command)
{
    return class_diag_packet(class_diag_header::SUBSYSTEM_SETTING, command);
}

// Answers just 0 or 1, while the decoders with values pass on what verdict() returns. The reply's
// command code is not compared, so the caller must match reply and request.
int status_only(const class_response_cmd& response)
{
    return class_diag_record(response.payload, status_reply_bytes).status_ok() ? 0 : 1;
}

} // namespace

class_protocol_diag_general_device_setting::class_protocol_diag_general_device_setting(QObject* parent)
    : QObject(parent)
{
}

int class_protocol_diag_general_device_setting::make_get_personal_device_name_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_device_name).fill(cmd);
}

int class_protocol_diag_general_device_setting::make_set_personal_device_name_cmd(class_send_cmd& cmd,
                                                                                  QString name) const
{
    // This utf16_field takes its size in UTF-16 units, whereas the one in class_protocol_diag_file
    // takes bytes; name_units must not be doubled here.
    return packet(cmd_set_device_name).bytes(class_diag_text::utf16_field(name, name_units)).fill(cmd);
}

int class_protocol_diag_general_device_setting::make_get_device_time_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_device_time).fill(cmd);
}

int class_protocol_diag_general_device_setting::make_set_device_time_cmd(
    class_send_cmd& cmd, unsigned short year, unsigned char month, unsigned char day, unsigned char hour,
    unsigned char minute) const
{
    // The body is six bytes: the year takes two and the other values one each. The reply to the
    // time query has the same order, starting at 5.
    return packet(cmd_set_device_time).u16(year).u8(month).u8(day).u8(hour).u8(minute).fill(cmd);
}

int class_protocol_diag_general_device_setting::make_resend_of_mail_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_resend_of_mail).fill(cmd);
}

int class_protocol_diag_general_device_setting::make_get_beep_function_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_beep_function).fill(cmd);
}

int class_protocol_diag_general_device_setting::make_set_beep_function_cmd(class_send_cmd& cmd,
                                                                           unsigned char b1, unsigned char b2,
                                                                           unsigned char b3) const
{
    return packet(cmd_set_beep_function).u8(b1).u8(b2).u8(b3).fill(cmd);
}

// The body has the same form as that of the set request, and the command code alone tells the two
// apart.
int class_protocol_diag_general_device_setting::make_preview_beep_pattern_cmd(class_send_cmd& cmd,
                                                                              unsigned char b1,
                                                                              unsigned char b2,
                                                                              unsigned char b3) const
{
    return packet(cmd_preview_beep_pattern).u8(b1).u8(b2).u8(b3).fill(cmd);
}

int class_protocol_diag_general_device_setting::parse_get_personal_device_name_cmd(
    QString& name, const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, name_reply_bytes);
    // Every non-zero verdict ends the decode here, a short reply as well as a bad status, before
    // name is assigned.
    if (const int v = r.verdict())
        return v;
    // The text field is counted in bytes: 2 * 31 = 62, from offset 5 to 66, which is the end of
    // the 67-byte reply.
    name = class_diag_text::utf16_text(r.bytes(5, 2 * name_units));
    return 0;
}

int class_protocol_diag_general_device_setting::parse_set_personal_device_name_cmd(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_general_device_setting::parse_get_device_time_rsp(
    const class_response_cmd& response, unsigned short& year, unsigned char& month, unsigned char& day,
    unsigned char& hour, unsigned char& minute) const
{
    const class_diag_record r(response.payload, time_reply_bytes);
    // A clock cut short would read its missing hour or minute as 0.
    const int v = r.verdict();
    // Only a short reply stops here and leaves the five variables unchanged. With any other
    // verdict they are filled and the verdict is still returned, so the caller must check the
    // result and not infer success from changed values.
    if (v == class_diag_record::short_reply)
        return v;
    year = r.u16(5);
    month = r.u8(7);
    day = r.u8(8);
    hour = r.u8(9);
    minute = r.u8(10);
    return v;
}

int class_protocol_diag_general_device_setting::parse_set_device_time_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_general_device_setting::parse_get_beep_function_rsp(
    const class_response_cmd& response, unsigned char& b1, unsigned char& b2, unsigned char& b3) const
{
    const class_diag_record r(response.payload, beep_reply_bytes);
    const int v = r.verdict();
    // The same rule as for the clock: a short reply writes nothing, while a full one with a bad
    // status still delivers its three bytes.
    if (v == class_diag_record::short_reply)
        return v;
    b1 = r.u8(5);
    b2 = r.u8(6);
    b3 = r.u8(7);
    return v;
}

int class_protocol_diag_general_device_setting::parse_set_beep_function_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_general_device_setting::parse_preview_beep_pattern_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

// The reply yields nothing but the status, so 0 means the device reported the command as done.
int class_protocol_diag_general_device_setting::parse_resend_of_mail_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

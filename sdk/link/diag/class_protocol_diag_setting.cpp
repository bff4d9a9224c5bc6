/*
 * Turns member and log-deletion requests into command packets and reads the device's replies back
 * into plain values. A make_ method starts a packet for one command, appends the fields in wire
 * order and lets fill() write it into cmd; nothing is sent here. The parse_ methods test the
 * reply's length before reading anything, since the fields sit at fixed offsets. No state is kept
 * between calls, so the caller has to pair a reply with the right decoder: delete and modify
 * replies, for instance, have the same length and layout.
 */
#include "class_protocol_diag_setting.h"

#include "class_diag_header.h"
#include "class_diag_packet.h"
#include "class_diag_record.h"
#include "class_diag_text.h"

namespace {

constexpr quint16 cmd_get_member_list = 0x0020;
constexpr quint16 cmd_get_one_member = 0x0021;
constexpr quint16 cmd_add_member = 0x0022;
constexpr quint16 cmd_delete_member = 0x0023;
constexpr quint16 cmd_modify_member = 0x0024;
constexpr quint16 cmd_delete_history = 0x003B;
constexpr quint16 cmd_delete_position = 0x003D;

// Whole payload lengths, counted from the header. The list is 9 leading bytes and 30 indexes of 2
// bytes, 9 + 60 = 69; one member is 7 leading bytes, the flags and the three texts, 7 + 8 + 62 +
// 258 + 24 = 359.
constexpr int member_list_reply_bytes = 69;
constexpr int one_member_reply_bytes = 359;
constexpr int add_member_reply_bytes = 9;
constexpr int status_reply_bytes = 5;
constexpr int log_delete_reply_bytes = 8;

constexpr int flag_bytes = 8;
// Widths in bytes, each one UTF-16 unit more than the longest text: (30 + 1) * 2 = 62, (128 + 1) *
// 2 = 258, (11 + 1) * 2 = 24. A new limit in the header needs a new width here and new offsets in
// the one-member decoder.
constexpr int name_field = 62, email_field = 258, phone_field = 24;
constexpr quint8 owner_bit = 0x02;

class_diag_packet packet(quint16 command)
{
    return class_diag_packet(class_diag_header::SUBSYSTEM_SETTING, command);
}

// Both commands that carry a member call this before building, because put_member() has no way to
// refuse.
bool member_fits(const class_member& m)
{
    return m.name.size() <= class_protocol_diag_setting::name_units &&
           m.email.size() <= class_protocol_diag_setting::email_units &&
           m.phone.size() <= class_protocol_diag_setting::phone_units;
}

// The eight flag bytes, then the three text fields.
class_diag_packet& put_member(class_diag_packet& p, const class_member& m)
{
    // Bit 0 goes first, one byte per bit: flags 0x05 are sent as 1 0 1 0 0 0 0 0.
    for (int bit = 0; bit < flag_bytes; ++bit)
        p.u8((m.flags >> bit) & 1);
    return p.bytes(class_diag_text::utf16_field(m.name, name_field / 2))
        .bytes(class_diag_text::utf16_field(m.email, email_field / 2))
        .bytes(class_diag_text::utf16_field(m.phone, phone_field / 2));
}

int make_log_delete(class_send_cmd& cmd, quint16 command, const QString& name)
{
    // The limit counts encoded bytes, not characters: 200 characters of three bytes each make 600
    // and are refused. The check also keeps the padding length below from going negative.
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() > class_protocol_diag_setting::log_name_bytes || utf8.contains('\0'))
        return class_diag_packet::refuse(cmd);
    return packet(command)
        .bytes(utf8)
        .zeros(class_protocol_diag_setting::log_name_bytes - utf8.size())
        .fill(cmd);
}

// A reply of exactly `length` bytes whose status byte is 0.
int check_reply(const class_response_cmd& response, int length)
{
    if (response.payload.size() != length)
        return 3;
    return class_diag_record(response.payload).status_ok() ? 0 : 1;
}

int parse_status(int& status, const class_response_cmd& response)
{
    if (response.payload.size() != status_reply_bytes)
        return 3;
    // Written even when the command failed, so the caller gets the device's code; after a wrong
    // length status keeps its old value.
    status = class_diag_record(response.payload).u8(4);
    return status != 0 ? 1 : 0;
}

int parse_log_result(int& result, const class_response_cmd& response)
{
    if (response.payload.size() != log_delete_reply_bytes)
        return 3;
    // The four bytes from offset 4 are one number here. A value above 0x7FFFFFFF turns negative in
    // the int but still counts as a failure.
    result = static_cast<int>(class_diag_record(response.payload).u32(4));
    return result != 0 ? 1 : 0;
}

} // namespace

class_protocol_diag_setting::class_protocol_diag_setting(QObject* parent) : QObject(parent) {}

int class_protocol_diag_setting::make_setting_get_member_list_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_member_list).fill(cmd);
}

int class_protocol_diag_setting::make_setting_get_one_member_cmd(class_send_cmd& cmd, int index) const
{
    return packet(cmd_get_one_member).u16(static_cast<quint16>(index)).fill(cmd);
}

int class_protocol_diag_setting::make_setting_delete_member_cmd(class_send_cmd& cmd, int index) const
{
    return packet(cmd_delete_member).u16(static_cast<quint16>(index)).fill(cmd);
}

int class_protocol_diag_setting::make_setting_add_member_cmd(class_send_cmd& cmd, class_member& member) const
{
    if (!member_fits(member))
        return class_diag_packet::refuse(cmd);
    class_diag_packet p = packet(cmd_add_member);
    return put_member(p, member).fill(cmd);
}

int class_protocol_diag_setting::make_setting_modify_member_cmd(class_send_cmd& cmd,
                                                                class_member& member) const
{
    if (!member_fits(member))
        return class_diag_packet::refuse(cmd);
    class_diag_packet p = packet(cmd_modify_member);
    // Index and id go ahead of the flags; the add command sends neither and gets both from its
    // reply.
    p.u16(static_cast<quint16>(member.index)).u16(static_cast<quint16>(member.id));
    return put_member(p, member).fill(cmd);
}

int class_protocol_diag_setting::make_setting_history_delete_cmd(class_send_cmd& cmd, QString& name) const
{
    return make_log_delete(cmd, cmd_delete_history, name);
}

int class_protocol_diag_setting::make_setting_position_delete_cmd(class_send_cmd& cmd, QString& name) const
{
    return make_log_delete(cmd, cmd_delete_position, name);
}

int class_protocol_diag_setting::parse_setting_get_member_list_cmd(int& count, int& second, int* indexes,
                                                                   const class_response_cmd& response) const
{
    const int checked = check_reply(response, member_list_reply_bytes);
    if (checked != 0)
        return checked;
    const class_diag_record r(response.payload);
    second = r.u16(5);
    // The reply carries 30 indexes; a larger count would send callers past them.
    count = qMin<int>(r.u16(7), member_list_indexes);
    // Slots behind count are copied too, so indexes needs room for 30 values. The last is read at
    // 9 + 2 * 29 = 67 and ends the reply.
    for (int i = 0; i < member_list_indexes; ++i)
        indexes[i] = r.u16(9 + 2 * i);
    return 0;
}

int class_protocol_diag_setting::parse_setting_get_one_member_cmd(class_member& member,
                                                                  const class_response_cmd& response) const
{
    const int checked = check_reply(response, one_member_reply_bytes);
    if (checked != 0)
        return checked;
    const class_diag_record r(response.payload);
    member.id = r.u16(5);
    quint8 flags = 0;
    for (int bit = 0; bit < flag_bytes; ++bit) {
        if (r.u8(7 + bit) != 0)
            flags |= static_cast<quint8>(1u << bit);
    }
    // The index is not taken from the reply, so the caller must set member.index before decoding.
    // With index 0, flags of 0x05 become 0x07.
    if (member.index == 0)
        flags |= owner_bit;
    // The fields follow each other without gaps: 15 + 62 = 77, 77 + 258 = 335, and 335 + 24 = 359
    // is the reply's end.
    member.name = class_diag_text::utf16_text(r.bytes(15, name_field));
    member.email = class_diag_text::utf16_text(r.bytes(77, email_field));
    member.phone = class_diag_text::utf16_text(r.bytes(335, phone_field));
    member.flags |= flags;
    return 0;
}

int class_protocol_diag_setting::parse_setting_add_member_cmd(int& index, int& id,
                                                              const class_response_cmd& response) const
{
    const int checked = check_reply(response, add_member_reply_bytes);
    if (checked != 0)
        return checked;
    const class_diag_record r(response.payload);
    // The member given to the add command is not updated; a later modify needs both values stored
    // in it.
    index = r.u16(5);
    id = r.u16(7);
    return 0;
}

int class_protocol_diag_setting::parse_setting_delete_member_cmd(int& status,
                                                                 const class_response_cmd& response) const
{
    return parse_status(status, response);
}

int class_protocol_diag_setting::parse_setting_modify_member_cmd(int& status,
                                                                 const class_response_cmd& response) const
{
    return parse_status(status, response);
}

int class_protocol_diag_setting::parse_setting_history_delete_cmd(int& result,
                                                                  const class_response_cmd& response) const
{
    return parse_log_result(result, response);
}

int class_protocol_diag_setting::parse_setting_position_delete_cmd(int& result,
                                                                   const class_response_cmd& response) const
{
    return parse_log_result(result, response);
}

/*
 * Builds the connection and test requests and decodes the connection replies, the part of the
 * protocol that is not forwarded to a family object. A request starts with the header from
 * make_header, which also serves as the prefix expected in the reply. Replies are read through
 * class_diag_record, where missing bytes count as zero, so a decoder that must tell a missing
 * value from a zero has to ask holds() first.
 */
#include "class_protocol_diag.h"

#include "class_diag_record.h"

namespace {

// Replaces all three fields, so a reused record keeps nothing of its earlier command.
int fill(class_send_cmd& cmd, const QByteArray& data, const QByteArray& header)
{
    cmd.kind = class_send_cmd::KIND_DIAG;
    cmd.data = data;
    cmd.header = header;
    return 0;
}

// Codes are unique only within a subsystem: heartbeat and test are both 1, and the subsystem byte
// (C9 or 44) tells them apart.
constexpr quint16 cmd_heartbeat = 1;
constexpr quint16 cmd_disconnect = 2;
constexpr quint16 cmd_device_name = 3;
constexpr quint16 cmd_connect = 7;
constexpr quint16 cmd_test = 1;
constexpr int device_name_bytes = 32;

} // namespace

// Each family object gets this object as its parent, and Qt deletes children with their parent,
// which is why no destructor frees them.
class_protocol_diag::class_protocol_diag(QObject* parent)
    : QObject(parent), m_sms(new class_protocol_diag_q31_sms(this)),
      m_contact(new class_protocol_diag_contact(this)), m_file(new class_protocol_diag_file(this)),
      m_file_q31_3(new class_protocol_diag_file_q31_3(this)),
      m_setting(new class_protocol_diag_setting(this)),
      m_positionning(new class_protocol_diag_positionning_setting(this)),
      m_fencing(new class_protocol_diag_fencing(this)),
      m_advanced(new class_protocol_diag_advanced_device_setting(this)),
      m_status(new class_protocol_diag_status_device(this)),
      m_general(new class_protocol_diag_general_device_setting(this))
{
}

int class_protocol_diag::make_heartbeat_cmd_q31_3(class_send_cmd& cmd) const
{
    const QByteArray h = make_header(SUBSYSTEM_CONNECTION, cmd_heartbeat);
    return fill(cmd, h, h);
}

int class_protocol_diag::make_disconnect_cmd_q31_3(class_send_cmd& cmd) const
{
    const QByteArray h = make_header(SUBSYSTEM_CONNECTION, cmd_disconnect);
    return fill(cmd, h, h);
}

int class_protocol_diag::make_get_handshake_device_name_cmd(class_send_cmd& cmd) const
{
    const QByteArray h = make_header(SUBSYSTEM_CONNECTION, cmd_device_name);
    // Unlike fill(), this appends: an empty record ends up with the four header bytes in both
    // fields, a used one keeps its old bytes in front.
    cmd.kind = class_send_cmd::KIND_DIAG;
    cmd.data.append(h);
    cmd.header.append(h);
    return 0;
}

int class_protocol_diag::make_connect_cmd_q31_3(class_send_cmd& cmd) const
{
    const QByteArray h = make_header(SUBSYSTEM_CONNECTION, cmd_connect);
    return fill(cmd, h + QByteArray(4, '\0'), h);
}

int class_protocol_diag::make_test_cmd(class_send_cmd& cmd) const
{
    const QByteArray h = make_header(SUBSYSTEM_TEST, cmd_test);
    return fill(cmd, h + QByteArray(3, '\0'), h);
}

// An empty payload reads as four zero bytes, which differ from the leading 0x4B, and answers 1.
int class_protocol_diag::parse_heartbeat_cmd_q31_3(const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 4).bytes(0, 4) ==
                   make_header(SUBSYSTEM_CONNECTION, cmd_heartbeat)
               ? 0
               : 1;
}

int class_protocol_diag::parse_disconnect_cmd_q31_3(const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 4).bytes(0, 4) ==
                   make_header(SUBSYSTEM_CONNECTION, cmd_disconnect)
               ? 0
               : 1;
}

int class_protocol_diag::parse_connect_cmd_q31_3(const class_response_cmd& response) const
{
    // The device's answer is the value itself: a reply that lacks it is refused,
    // not read as 0 (accepted).
    const class_diag_record r(response.payload, 8);
    if (!r.holds(4, 4))
        return 1;
    // 4B C9 07 00 02 00 00 00 carries the value 2 and answers 9; a negative value or one above 2
    // answers 1.
    const qint32 value = r.i32(4);
    if (value == 0 || value == 1)
        return 0;
    return value == 2 ? 9 : 1;
}

int class_protocol_diag::parse_get_handshake_device_name_res(QString& name,
                                                             const class_response_cmd& response) const
{
    // The field is bytes 4 to 35. A shorter reply is zero-filled, so its name simply ends where
    // the payload does.
    const QByteArray field =
        class_diag_record(response.payload, 4 + device_name_bytes).bytes(4, device_name_bytes);
    const int zero = field.indexOf('\0');
    // A name that fills all 32 bytes has no terminator and is taken whole.
    name.append(QString::fromLatin1(zero < 0 ? field : field.left(zero)));
    return 0;
}

/*
 * Builds the mail requests by writing values at fixed byte offsets, and decodes the replies the
 * same way. Builders turn a memory location into the device's storage code, and small tables
 * translate status, type and folder codes between the two sides. Long texts travel in parts:
 * make_store_part() cuts outgoing text and moves the caller's pointer, while
 * parse_sms_get_cmd_q31() collects incoming parts in m_body_buffer. That buffer is the one piece
 * of state here, so the parts of one message must be read in order, starting at offset 0, before
 * another message is begun on the same object. Parsers return 0 on success and a nonzero code
 * otherwise.
 */
#include "class_protocol_diag_q31_sms.h"

#include "class_diag_header.h"
#include "class_diag_record.h"
#include "class_diag_request.h"

#include <QDate>
#include <QTime>

#include <cstring>

// The mail replies carry a 16-bit status; some must have an exact length.

namespace {

constexpr quint8 subsystem = class_diag_header::SUBSYSTEM_MAIL;

// The storage code of a location, 0 for one the device does not know.
quint32 storage_or_zero(MEMORY_LOCATION location)
{
    // The result of the lookup can be ignored because a failed lookup leaves code at the 0 set
    // here. Builders that must not send an unknown location call the lookup themselves and refuse.
    unsigned int code = 0;
    class_protocol_diag_q31_sms::memory_location_to_storage_type(code, location);
    return code;
}

// Text of a zero-terminated field of at most width bytes.
QByteArray field_text(const class_diag_record& r, int offset, int width)
{
    // A field filled to its full width has no zero, and then the whole width is the text.
    QByteArray b = r.bytes(offset, width);
    const int zero = b.indexOf('\0');
    return zero < 0 ? b : b.left(zero);
}

// Joins byte pairs, low byte first, until a zero unit or the end; an odd last byte is dropped. The
// bytes 41 00 42 00 00 00 give "AB".
QString utf16_le_to_zero(const QByteArray& bytes)
{
    QString out;
    const int units = bytes.size() / 2;
    out.reserve(units);
    for (int i = 0; i < units; ++i) {
        // The casts to quint8 matter where char is signed: a byte E9 would otherwise widen to a
        // negative number and spoil the high half of the unit.
        const ushort u = static_cast<ushort>(static_cast<quint8>(bytes[2 * i]) |
                                             (static_cast<quint8>(bytes[2 * i + 1]) << 8));
        if (u == 0)
            break;
        out.append(QChar(u));
    }
    return out;
}

} // namespace

quint32 q31_diag_load_sms_list_rsp::message_id() const
{
    return class_diag_record(raw, size).u32(14);
}

quint32 q31_diag_load_sms_list_rsp::type_code() const
{
    return class_diag_record(raw, size).u32(22);
}

QString q31_diag_load_sms_list_rsp::text() const
{
    // The cut at the first zero comes before decoding, so whatever follows the terminator in the
    // field never reaches the string.
    return QString::fromUtf8(field_text(class_diag_record(raw, size), 698, 256));
}

class_protocol_diag_q31_sms::class_protocol_diag_q31_sms(QObject* parent) : QObject(parent) {}

bool class_protocol_diag_q31_sms::memory_location_to_storage_type(unsigned int& storage,
                                                                  MEMORY_LOCATION location)
{
    switch (location) {
    case MEMORY_LOCATION_ME:
        storage = STORAGE_ME;
        return true;
    case MEMORY_LOCATION_SM:
        storage = STORAGE_SM;
        return true;
    case MEMORY_LOCATION_OTHER:
        storage = STORAGE_OTHER;
        return true;
    default:
        return false;
    }
}

int class_protocol_diag_q31_sms::storage_type_to_memory_location(quint32 storage)
{
    switch (storage) {
    case STORAGE_ME:
        return MEMORY_LOCATION_ME;
    case STORAGE_SM:
        return MEMORY_LOCATION_SM;
    case STORAGE_OTHER:
        return MEMORY_LOCATION_OTHER;
    default:
        return 0;
    }
}

// Device codes 0 to 4 become the single bits 1, 2, 4, 8 and 16, and the folder comes from the same
// index: code 3 gives status 8 and folder 1. For a higher code the status becomes 0 and the folder
// keeps its former value.
void class_protocol_diag_q31_sms::status_from_device(quint32 code, class_msg& message)
{
    static const int status[] = {1, 2, 4, 8, 16};
    static const int folder[] = {0, 0, 3, 1, 2};
    if (code < 5) {
        message.status = status[code];
        message.folder = folder[code];
    } else {
        message.status = 0;
    }
}

// type_to_device() reverses the four known codes: 0 and 2, 1 and 1, 4 and 8, 5 and 16. An unknown
// code gives 0, which would go back out as 1.
int class_protocol_diag_q31_sms::type_from_device(quint32 code)
{
    switch (code) {
    case 1:
        return 1;
    case 0:
        return 2;
    case 4:
        return 8;
    case 5:
        return 16;
    default:
        return 0;
    }
}

// The reverse of the status table in status_from_device(). Both 16 and a status that is not one of
// the known bits give 4.
quint32 class_protocol_diag_q31_sms::status_to_device(int status)
{
    switch (status) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    default:
        return 4;
    }
}

quint32 class_protocol_diag_q31_sms::type_to_device(int msg_type)
{
    switch (msg_type) {
    case 2:
        return 0;
    case 8:
        return 4;
    case 16:
        return 5;
    default:
        return 1;
    }
}

// Gives the same folder as status_from_device() does for that status, so a message keeps its
// folder when it is read and stored again. The default covers status 16, folder 2.
quint32 class_protocol_diag_q31_sms::status_to_folder_code(int status)
{
    switch (status) {
    case 4:
        return 3;
    case 8:
        return 1;
    case 1:
    case 2:
        return 0;
    default:
        return 2;
    }
}

QByteArray class_protocol_diag_q31_sms::encode_body(const QString& body, int location)
{
    if (location == MEMORY_LOCATION_ME)
        return body.toUtf8();
    // Two bytes for each UTF-16 unit, written low byte first whatever the host's byte order.
    // U+00E9 becomes E9 00 here but C3 A9 in the UTF-8 branch. A character outside the basic plane
    // is two units and so takes four bytes.
    QByteArray out(body.size() * 2, '\0');
    for (int i = 0; i < body.size(); ++i) {
        const ushort u = body.at(i).unicode();
        out[2 * i] = static_cast<char>(u & 0xFF);
        out[2 * i + 1] = static_cast<char>(u >> 8);
    }
    return out;
}

int class_protocol_diag_q31_sms::make_sms_get_box_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location,
                                                          int value) const
{
    unsigned int storage = 0;
    // An unknown location is refused with 3 before a request is built, unlike in the builders that
    // use storage_or_zero().
    if (!memory_location_to_storage_type(storage, location))
        return class_diag_request::refuse(cmd, 3);
    class_diag_request p(subsystem, CMD_GET_BOX, 76);
    p.u32(4, storage);
    p.i32(8, value);
    return p.fill(cmd);
}

int class_protocol_diag_q31_sms::make_sms_load_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location, int box,
                                                       unsigned int page) const
{
    unsigned int storage = 0;
    if (!memory_location_to_storage_type(storage, location))
        return class_diag_request::refuse(cmd, 3);
    class_diag_request p(subsystem, CMD_LOAD, 16);
    p.u32(4, storage);
    p.i32(8, box);
    p.u32(12, page);
    return p.fill(cmd);
}

int class_protocol_diag_q31_sms::make_sms_get_memory_usage_cmd_andriod(class_send_cmd& cmd,
                                                                       MEMORY_LOCATION location) const
{
    class_diag_request p(subsystem, CMD_MEMORY_USAGE, 12);
    p.u32(4, storage_or_zero(location));
    return p.fill(cmd);
}

int class_protocol_diag_q31_sms::make_sms_get_memory_usage_cmd_q31(class_send_cmd& cmd,
                                                                   MEMORY_LOCATION location) const
{
    return make_sms_get_memory_usage_cmd_andriod(cmd, location);
}

// Asks for one part of a message, starting at offset. The caller passes the offset that
// parse_sms_get_cmd_q31() has advanced, until that parser reports no more parts. The unnamed
// parameter is not used.
int class_protocol_diag_q31_sms::make_sms_get_cmd_q31(class_send_cmd& cmd, int box, unsigned int message_id,
                                                      unsigned int, MEMORY_LOCATION location,
                                                      unsigned int offset) const
{
    unsigned int storage = 0;
    if (!memory_location_to_storage_type(storage, location))
        return class_diag_request::refuse(cmd, 3);
    class_diag_request p(subsystem, CMD_GET, 25);
    p.u32(5, storage);
    p.i32(9, box);
    p.u32(13, message_id);
    p.u32(17, offset);
    p.u32(21, part_bytes_out);
    return p.fill(cmd);
}

// Builds one request of a store or a send and prepares text and remaining for the next. Text of
// 600 bytes goes out as parts of 256, 256 and 88, with remaining falling to 344, 88 and 0. offset
// is passed by value, so the caller has to advance it: 0, 256, 512 in this case. The total length
// and the message's details are repeated in each part.
int class_protocol_diag_q31_sms::make_store_part(class_send_cmd& cmd, const char*& text, int& remaining,
                                                 unsigned int offset, const class_msg& message, bool send,
                                                 bool add) const
{
    const int left = qMax(0, remaining);
    const int part = qMin(left, part_bytes_out);
    // Strictly greater, so a text of exactly 256 bytes is one part with no further part announced.
    const bool more = left > part_bytes_out;

    class_diag_request p(subsystem, CMD_STORE, store_request_size);
    QByteArray number = message.number.toLatin1();
    if (send) {
        // A send uses fixed codes for storage, folder, status and type in place of the message's
        // own, and carries no time.
        p.u32(7, STORAGE_ME);
        p.u32(11, 2);
        p.u32(21, 2);
        p.u32(25, 1);
        // The total counts two bytes for each UTF-16 unit, so the text given for a send must be
        // UTF-16 even though the storage code is STORAGE_ME.
        p.u32(41, static_cast<quint32>(message.body.size()) * 2);
    } else {
        p.u8(5, 1);
        p.u8(6, add ? 0 : 1);
        p.u32(7, storage_or_zero(static_cast<MEMORY_LOCATION>(message.location)));
        p.u32(11, status_to_folder_code(message.status));
        p.i32(15, message.index);
        p.u8(20, message.location == MEMORY_LOCATION_ME ? 4 : 0);
        p.u32(21, status_to_device(message.status));
        p.u32(25, type_to_device(message.msg_type));
        // A message with status 16 goes out without a time.
        if (message.status != 16) {
            const QDate d = message.time.date();
            const QTime t = message.time.time();
            const int fields[] = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
            // An invalid QTime gives -1 for its parts, which is sent as 0. The six 16-bit fields
            // fill offsets 29 to 40, up to the total length at 41.
            for (int i = 0; i < 6; ++i)
                p.u16(29 + 2 * i, fields[i] < 0 ? 0 : static_cast<quint32>(fields[i]));
        }
        // The total is measured on the encoded body, so text and remaining must come from
        // encode_body() with the same location, or the parts will not add up to it.
        p.u32(41, static_cast<quint32>(encode_body(message.body, message.location).size()));
    }
    p.u8(19, more ? 1 : 0);
    p.u32(45, offset);
    p.u32(49, static_cast<quint32>(part));
    // The length is capped like the field itself: 40 bytes from offset 55 end at 95, where the
    // text part begins.
    p.u16(53, static_cast<quint32>(qMin(number.size(), number_bytes)));
    p.bytes(55, number, number_bytes);
    if (part > 0 && text)
        p.bytes(95, text, part);

    // Advances only after the part has been copied. A null text is neither copied nor moved, while
    // remaining still goes down.
    if (text)
        text += part;
    remaining = more ? left - part_bytes_out : 0;
    return p.fill(cmd);
}

int class_protocol_diag_q31_sms::make_sms_add_edit_cmd_q31(class_send_cmd& cmd, const char*& text,
                                                           int& remaining, unsigned int offset,
                                                           const class_msg& message, bool add) const
{
    return make_store_part(cmd, text, remaining, offset, message, false, add);
}

int class_protocol_diag_q31_sms::make_sms_send_cmd_q31(class_send_cmd& cmd, const char*& text, int& remaining,
                                                       unsigned int offset, const class_msg& message) const
{
    // Checked before make_store_part() runs, so a refusal leaves text and remaining as they were.
    if (message.number.isEmpty())
        return class_diag_request::refuse(cmd, 1);
    return make_store_part(cmd, text, remaining, offset, message, true, false);
}

int class_protocol_diag_q31_sms::make_sms_set_status_cmd_q31(class_send_cmd& cmd, unsigned int folder,
                                                             int index, MEMORY_LOCATION location,
                                                             bool read) const
{
    class_diag_request p(subsystem, CMD_SET_STATUS, 20);
    p.u32(4, storage_or_zero(location));
    p.i32(8, index);
    p.u32(12, folder);
    // The flag is inverted on the wire: read is 0, unread is 1.
    p.u32(16, read ? 0 : 1);
    return p.fill(cmd);
}

// The box stands before the index here, while the status request has the index at offset 8. The
// message type is accepted but not sent.
int class_protocol_diag_q31_sms::make_sms_delete_cmd_q31(class_send_cmd& cmd, int index,
                                                         MEMORY_LOCATION location, MSG_TYPE, int box) const
{
    class_diag_request p(subsystem, CMD_DELETE, 16);
    p.u32(4, storage_or_zero(location));
    p.i32(8, box);
    p.i32(12, index);
    return p.fill(cmd);
}

int class_protocol_diag_q31_sms::make_sms_delete_all_cmd_q31(class_send_cmd& cmd, MEMORY_LOCATION location,
                                                             unsigned int box) const
{
    class_diag_request p(subsystem, CMD_DELETE_ALL, 12);
    p.u32(4, storage_or_zero(location));
    p.u32(8, box);
    return p.fill(cmd);
}

int class_protocol_diag_q31_sms::parse_sms_get_memory_usage_res_andriod(
    int& used, int& total, const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 14);
    if (const int v = r.verdict16(4))
        return v;
    // The reply has the total first, at 6, and the used count at 10, the reverse of the parameter
    // order.
    used = r.i32(10);
    total = r.i32(6);
    return 0;
}

int class_protocol_diag_q31_sms::parse_sms_get_memory_usage_res_q31(int& used, int& total,
                                                                    const class_response_cmd& response) const
{
    return parse_sms_get_memory_usage_res_andriod(used, total, response);
}

int class_protocol_diag_q31_sms::parse_sms_get_box_cmd_q31(int& box, const class_response_cmd& response) const
{
    // The length must match exactly, so the reads below stay within the reply. A value of -1 is
    // reported as 10 and box is left alone.
    if (response.payload.size() != 276)
        return 3;
    const class_diag_record r(response.payload);
    if (r.i32(10) == -1)
        return 10;
    box = r.i32(10);
    return 0;
}

int class_protocol_diag_q31_sms::parse_sms_load_cmd_q31(QList<q31_diag_load_sms_list_rsp>& entries,
                                                        const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, q31_diag_load_sms_list_rsp::size);
    // An entry cut short may be the end of the list, or a message read as numbered 0.
    if (!r.whole())
        return class_diag_record::short_reply;
    // The end mark stands in the place of a message id. It is tested before the type, so the list
    // ends whatever the type field holds.
    if (r.u32(14) == q31_diag_load_sms_list_rsp::end_of_list)
        return 11;
    // An entry of another type is skipped but still returns 0. The caller therefore has to go on
    // until 11 and cannot take an unchanged list for the end.
    if (r.u32(22) == 1) {
        q31_diag_load_sms_list_rsp entry;
        entry.raw = r.bytes(0, q31_diag_load_sms_list_rsp::size);
        entries.append(entry);
    }
    return 0;
}

// Takes in one part per call. The message's details are set each time, but its body only when the
// device reports no more parts, because a part may end in the middle of a character.
int class_protocol_diag_q31_sms::parse_sms_get_cmd_q31(class_msg& message, const class_response_cmd& response,
                                                       unsigned int& offset, int& more) const
{
    if (response.payload.size() != message_reply_size)
        return 3;
    const class_diag_record r(response.payload);
    if (r.u16(5) != 0)
        return 1;
    const quint32 total = r.u32(19);
    // A length no message can have is a broken reply, refused before it sizes anything.
    if (total > max_body_bytes)
        return 3;

    message.location = storage_type_to_memory_location(r.u32(7));
    // Offset 0 starts a new message and discards what was collected before. The two extra zero
    // bytes terminate the text in either encoding, even when it fills the whole total.
    if (offset == 0)
        m_body_buffer = QByteArray(static_cast<int>(total) + 2, '\0');
    const quint32 part = r.u32(50);
    // Summed in 64 bits, because two large 32-bit values could wrap round to a small end and pass
    // the checks.
    const quint64 end = static_cast<quint64>(offset) + part;
    // The buffer was sized by the first part's total, and a later reply may claim a larger one, so
    // the space really there is checked too. A buffer never started has no room.
    const quint64 room = m_body_buffer.size() >= 2 ? static_cast<quint64>(m_body_buffer.size() - 2) : 0;
    if (total != 0 && part > 0 && part <= static_cast<quint32>(part_bytes_in) && end <= total &&
        end <= room) {
        // Text begins at 706, and 706 plus the 384 bytes allowed is 1090, the exact reply size
        // checked above. A part that fails the checks is not copied and offset stays where it was.
        std::memcpy(m_body_buffer.data() + offset, response.payload.constData() + 706, part);
        offset += part;
    }
    more = r.u8(45);
    if (more == 0) {
        if (message.location == MEMORY_LOCATION_ME) {
            // The buffer still has its zero padding, which must not become part of the string.
            const int zero = m_body_buffer.indexOf('\0');
            message.body = QString::fromUtf8(zero < 0 ? m_body_buffer : m_body_buffer.left(zero));
        } else {
            message.body = utf16_le_to_zero(m_body_buffer);
        }
    }

    message.index = r.i32(15);
    // The number field runs from 56 up to the text at 706, hence the width of 650.
    message.number = QString::fromLatin1(field_text(r, 56, 650));
    status_from_device(r.u32(23), message);
    message.msg_type = type_from_device(r.u32(27));
    // The numbers are joined without padding, which is why the pattern has single letters after
    // the year: 2024, 3, 7, 9, 5, 0 gives "2024-3-7 9:5:0". Numbers that form no real date leave
    // message.time invalid.
    const QString when = QStringLiteral("%1-%2-%3 %4:%5:%6")
                             .arg(r.u16(33))
                             .arg(r.u16(35))
                             .arg(r.u16(37))
                             .arg(r.u16(39))
                             .arg(r.u16(41))
                             .arg(r.u16(43));
    message.time = QDateTime::fromString(when, QStringLiteral("yyyy-M-d h:m:s"));
    return 0;
}

int class_protocol_diag_q31_sms::parse_sms_add_cmd_q31(int& id, const class_response_cmd& response) const
{
    // A reply of another length gives 3 and a failed status 12; in both cases id is untouched.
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
    if (const int v = r.verdict16(5))
        return v;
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
    // The three values are filled in before the status is looked at, so the caller has them even
    // when the result is 13.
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
    // Only a reply of exactly 8 bytes is read: 3 means a wrong length, 14 a status that is not 0.
    if (response.payload.size() != 8)
        return 3;
    return class_diag_record(response.payload).u16(6) != 0 ? 14 : 0;
}

int class_protocol_diag_q31_sms::parse_sms_delete_all_cmd_q31(const class_response_cmd& response) const
{
    // The 16-bit status is at offset 6 here, as in the single delete, and not at 4 as in the
    // status reply.
    return class_diag_record(response.payload, 8).status16_ok(6) ? 0 : 1;
}

int class_protocol_diag_q31_sms::parse_sms_new_arrival_ind_q31(q31_diag_new_sms_ind& indication,
                                                               const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 310);
    // The first four bytes must be the header of this very indication. The id must really be
    // present, since a cut-short one could otherwise pass for message 0.
    if (r.bytes(0, 4) != class_diag_header::make(subsystem, IND_NEW_MAIL) || !r.holds(18, 4))
        return 1;
    indication.storage_code = r.u32(6);
    indication.type_code = r.u32(10);
    indication.box = r.i32(14);
    indication.message_id = r.u32(18);
    indication.delete_index = r.u32(278);
    return 0;
}

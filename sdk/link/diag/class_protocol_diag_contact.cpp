/*
 * Turns phone book operations into request packets and reads the replies back, both by absolute
 * byte offsets that count the four leading packet bytes. Builders translate the contact's memory
 * into a storage code first, then fill a packet of fixed length. Contact text moves in chunks. The
 * write builder advances the caller's chunk counters, while the read parser advances the caller's
 * offset, which the next read request must carry. Nothing is kept in the object between calls, so
 * the caller owns all transfer progress.
 */
#include "class_protocol_diag_contact.h"

#include "class_diag_header.h"
#include "class_diag_record.h"
#include "class_diag_request.h"

#include <cstring>

// A reply's status must be in the bytes the device sent: a cut reply is a failure,
// never a success read from zero fill.

namespace {

constexpr quint8 subsystem = class_diag_header::SUBSYSTEM_CONTACT;

// The length is that of the whole packet, so a single 32-bit field at offset 4 needs 8.
class_diag_request packet(quint16 command, int length)
{
    return class_diag_request(subsystem, command, length);
}

} // namespace

class_protocol_diag_contact::class_protocol_diag_contact(QObject* parent) : QObject(parent) {}

// An unknown location leaves storage as the caller set it. Since 0 is itself the SIM code, only
// the return value tells the two apart.
bool class_protocol_diag_contact::location_to_storage(quint32& storage, MEMORY_LOCATION location)
{
    switch (location) {
    case MEMORY_LOCATION_SM:
        storage = 0;
        return true;
    case MEMORY_LOCATION_ME:
        storage = 1;
        return true;
    case MEMORY_LOCATION_OTHER:
        storage = 2;
        return true;
    default:
        return false;
    }
}

// The -1 lies outside the known locations, which lets parse_read_contact_cmd reject the reply
// before it casts the value to the enum.
int class_protocol_diag_contact::storage_to_location(quint32 storage)
{
    switch (storage) {
    case 0:
        return MEMORY_LOCATION_SM;
    case 1:
        return MEMORY_LOCATION_ME;
    case 2:
        return MEMORY_LOCATION_OTHER;
    default:
        return -1;
    }
}

int class_protocol_diag_contact::make_get_contact_index_list_cmd(class_send_cmd& cmd,
                                                                 MEMORY_LOCATION location) const
{
    quint32 storage = 0;
    if (!location_to_storage(storage, location))
        return class_diag_request::refuse(cmd, 1);
    class_diag_request p = packet(CMD_INDEX_LIST, 8);
    p.u32(4, storage);
    return p.fill(cmd);
}

// Call repeatedly with the same text until remaining reaches 0. A 1200-byte text started at chunk
// 0 with remaining 1200 goes out as 512, 512 and 176 bytes at offsets 0, 512 and 1024, while
// remaining falls to 688, 176 and 0. The chunk number ends at 2, because the last call does not
// advance it.
int class_protocol_diag_contact::make_add_modifiy_contact_cmd(class_send_cmd& cmd, int& operation,
                                                              int& remaining, const class_contact& contact,
                                                              int& chunk_number,
                                                              const QByteArray& vcard) const
{
    quint32 storage = 0;
    // A contact of no known memory is not written anywhere, the SIM least of all.
    if (!location_to_storage(storage, contact.location) || chunk_number < 0)
        return class_diag_request::refuse(cmd, 1);
    // Multiplied in 64 bits because chunk number 4194304 times 512 would already overflow an int.
    const qint64 offset = static_cast<qint64>(chunk_number) * chunk_bytes;
    // An offset at or past the end leaves nothing to send. Otherwise it is below the text size, so
    // the narrowing cast loses nothing.
    const int available = offset >= vcard.size() ? 0 : vcard.size() - static_cast<int>(offset);
    // The smallest of three limits wins: what the caller says is left, one chunk, and what the
    // text really holds. A negative remaining counts as 0.
    const int length = qMin(qMin(qMax(remaining, 0), chunk_bytes), available);

    // 32 bytes of fields plus a full 512-byte chunk. The packet keeps this size for a shorter last
    // chunk, whose real length stands at offset 28.
    class_diag_request p = packet(CMD_WRITE, 544);
    p.u32(4, static_cast<quint32>(operation));
    p.u32(8, storage);
    // Only operation 1 addresses an existing entry by its index; any other operation sends 0.
    p.i32(12, operation == 1 ? contact.index : 0);
    p.u32(16, contact.location == MEMORY_LOCATION_ME ? 1 : 0);
    // The total size is repeated in every chunk, while the offset and length after it describe
    // this chunk alone.
    p.u32(20, static_cast<quint32>(vcard.size()));
    p.u32(24, static_cast<quint32>(offset));
    p.u32(28, static_cast<quint32>(length));
    // With nothing to copy, the offset may lie beyond the text, so the pointer must not even be
    // formed.
    if (length > 0)
        p.bytes(32, vcard.constData() + offset, length);

    // Exactly 512 bytes remaining is the last chunk, hence the strict comparison.
    if (remaining > chunk_bytes) {
        ++chunk_number;
        remaining -= chunk_bytes;
    } else {
        remaining = 0;
    }
    return p.fill(cmd);
}

// Asks for one chunk starting at offset. The same offset must then be passed to
// parse_read_contact_cmd, which refuses a reply for another position.
int class_protocol_diag_contact::make_read_contact_cmd(class_send_cmd& cmd, MEMORY_LOCATION location,
                                                       int index, int offset) const
{
    quint32 storage = 0;
    if (!location_to_storage(storage, location))
        return class_diag_request::refuse(cmd, 1);
    class_diag_request p = packet(CMD_READ, 20);
    p.u32(4, storage);
    p.i32(8, index);
    p.i32(12, offset);
    // A full chunk is requested even near the end of the text; the reply states how many bytes it
    // really carries.
    p.u32(16, chunk_bytes);
    return p.fill(cmd);
}

int class_protocol_diag_contact::make_delete_contact_cmd(class_send_cmd& cmd, int index,
                                                         MEMORY_LOCATION location) const
{
    quint32 storage = 0;
    location_to_storage(storage, location);
    class_diag_request p = packet(CMD_DELETE, 12);
    p.u32(4, storage);
    p.i32(8, index);
    return p.fill(cmd);
}

int class_protocol_diag_contact::make_get_contact_group_cmd(class_send_cmd& cmd, quint16 group_number) const
{
    class_diag_request p = packet(CMD_GROUP_GET, 6);
    p.u16(4, group_number);
    return p.fill(cmd);
}

int class_protocol_diag_contact::make_edit_contact_group_cmd(class_send_cmd& cmd, int operation) const
{
    class_diag_request p = packet(CMD_GROUP_WRITE, 54);
    p.u32(4, static_cast<quint32>(operation));
    return p.fill(cmd);
}

int class_protocol_diag_contact::make_get_sim_field_param_cmd(class_send_cmd& cmd, MEMORY_LOCATION location,
                                                              int field) const
{
    quint32 storage = 0;
    if (!location_to_storage(storage, location))
        return class_diag_request::refuse(cmd, 1);
    class_diag_request p = packet(CMD_SIM_FIELD, 12);
    p.u32(4, storage);
    p.i32(8, field);
    return p.fill(cmd);
}

int class_protocol_diag_contact::make_get_contact_volume_cmd(class_send_cmd& cmd,
                                                             MEMORY_LOCATION location) const
{
    quint32 storage = 0;
    if (!location_to_storage(storage, location))
        return class_diag_request::refuse(cmd, 1);
    class_diag_request p = packet(CMD_VOLUME, 8);
    p.u32(4, storage);
    return p.fill(cmd);
}

// The count at offset 14 is followed by 4-byte entries from 18. All checks come before the first
// append, so a failed reply leaves the list as it was.
int class_protocol_diag_contact::parse_get_contact_index_list_cmd(QList<int>& indexes,
                                                                  const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 18 + 4 * max_index_entries);
    if (!r.status16_ok(4) || !r.holds(14, 4))
        return 1;
    // A count of 3 needs bytes 18 to 29 and yields the indexes at 18, 22 and 26. The upper limit
    // is tested first, which keeps the multiplication by 4 within an int.
    const quint32 count = r.u32(14);
    // Every entry counted must be in the reply, and the reply cannot hold more than the list does.
    if (count > static_cast<quint32>(max_index_entries) || !r.holds(18, 4 * static_cast<int>(count)))
        return 1;
    // Only the first two bytes of each entry are the index; the other two are skipped.
    for (quint32 i = 0; i < count; ++i)
        indexes.append(r.u16(18 + 4 * static_cast<int>(i)));
    return 0;
}

int class_protocol_diag_contact::parse_add_modifiy_contact_cmd(int, int& index,
                                                               const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 26);
    if (!r.status16_ok(12))
        return 1;
    // The index lies before the status, so a reply long enough to hold the status holds the index
    // too.
    index = r.i32(8);
    return 0;
}

// Outputs change only after every check has passed, so after a failure the same offset can be
// requested again.
int class_protocol_diag_contact::parse_read_contact_cmd(class_contact& contact,
                                                        const class_response_cmd& response, int& offset,
                                                        int& total, QByteArray& text, bool& done) const
{
    const class_diag_record r(response.payload, 30 + chunk_bytes);
    if (!r.status16_ok(12) || !r.holds(26, 4))
        return 1;
    const int location = storage_to_location(r.u32(4));
    const quint32 whole = r.u32(18);
    const quint32 chunk_offset = r.u32(22);
    // With a whole of 1200 and a chunk at 1024, a length of 176 is accepted and 177 is refused.
    // The sum is taken in 64 bits so that large values from the device cannot wrap around and
    // pass.
    const quint32 length = r.u32(26);
    // The chunk must be the one asked for, lie inside the text, and be carried by the reply.
    if (location < 0 || whole > static_cast<quint32>(max_vcard_bytes) ||
        chunk_offset != static_cast<quint32>(offset) || length > static_cast<quint32>(chunk_bytes) ||
        static_cast<quint64>(chunk_offset) + length > whole || !r.holds(30, static_cast<int>(length)))
        return 1;

    contact.location = static_cast<MEMORY_LOCATION>(location);
    contact.index = r.i32(8);
    // Advances by the length the device declared, not by the text kept, so the next request stays
    // aligned even when a zero byte shortens the chunk.
    offset += static_cast<int>(length);
    total = static_cast<int>(whole);
    // A 32-bit sum is enough here, since it was just shown not to exceed the whole.
    done = chunk_offset + length == whole;
    QByteArray chunk = response.payload.mid(30, static_cast<int>(length));
    // A zero byte ends the text of this chunk only; bytes from later chunks are still appended.
    const int zero = chunk.indexOf('\0');
    text.append(zero < 0 ? chunk : chunk.left(zero));
    return 0;
}

int class_protocol_diag_contact::parse_delete_contact_cmd(int, const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 14).status16_ok(12) ? 0 : 1;
}

int class_protocol_diag_contact::parse_get_contact_group_cmd(QList<class_contact_group>&,
                                                             const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 288).status16_ok(6) ? 0 : 1;
}

int class_protocol_diag_contact::parse_edit_contact_group_cmd(int, int& id,
                                                              const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 14);
    if (!r.status16_ok(4))
        return 1;
    id = r.i32(6);
    return 0;
}

int class_protocol_diag_contact::parse_get_sim_field_param_cmd(int& first, int& second,
                                                               const class_response_cmd& response) const
{
    // This reply has a 32-bit status at offset 12, so it is tested directly instead of through the
    // 16-bit check.
    const class_diag_record r(response.payload, 40);
    if (!r.holds(12, 4) || r.u32(12) != 0)
        return 1;
    // The value 8 at offset 8 selects a layout with two numbers, stored in reverse order: 40 at 16
    // and 20 at 20 give first 20 and second 40. Any other value has a single number at 24, and
    // first becomes 0.
    if (r.u32(8) == 8) {
        first = r.i32(20);
        second = r.i32(16);
    } else {
        first = 0;
        second = r.i32(24);
    }
    return 0;
}

int class_protocol_diag_contact::parse_get_contact_volume_cmd(_andriod_get_contact_volume_rsp_type record,
                                                              const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 20);
    const QByteArray b = r.bytes(0, 20);
    std::memcpy(record.raw, b.constData(), sizeof record.raw);
    // The status is 32 bits wide at offset 8 here, and must be present in full as well as zero.
    return r.holds(8, 4) && r.u32(8) == 0 ? 0 : 1;
}

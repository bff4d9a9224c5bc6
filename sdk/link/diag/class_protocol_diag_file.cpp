/*
 * Turns file and directory operations into request packets and turns the raw replies back into
 * structs. Each builder lays out a little-endian body and hands it to fill(), which puts the
 * subsystem header in front; each decoder checks readable() first and then picks fields from the
 * payload at fixed offsets. The object holds no state, so the caller carries the fd or dirp from
 * an open reply into the later read, write and close requests. A decoder that returns 0 has only
 * found a complete enough reply: the caller still has to look at error_number.
 */
#include "class_protocol_diag_file.h"

#include "class_diag_header.h"
#include "class_diag_record.h"

#include <cstring>

namespace {

// Field sizes and limits are in bytes. An odd limit of 255 gives 127 whole UTF-16 units, 254
// bytes, so two zero bytes remain as a full 16-bit terminator.
constexpr int path_field = 256;
constexpr int utf_path_max = 255;
constexpr int latin1_path_max = 127;
constexpr int listing_path_field = 128;
constexpr int listing_path_max = 127;

// The result has field_size bytes only if the input is no longer than that, so callers cut the
// text before they come here. The fixed length matters because fields behind a path are found by
// their offset.
QByteArray zero_filled(QByteArray bytes, int field_size)
{
    bytes.append(QByteArray(field_size - bytes.size(), '\0'));
    return bytes;
}

// A decoder's common part: a rejected or corrupt reply, or one that does not carry
// the error number its caller must judge, fails; otherwise the record is read
// zero-filled and cut at its size.
bool readable(const class_response_cmd& response, int error_number_offset)
{
    // The offset is that of the error number, not the length needed: 8 for an open reply asks for
    // at least 12 payload bytes. Fields behind the error number may be absent.
    return response.result == class_response_cmd::RESULT_OK &&
           response.payload.size() >= error_number_offset + 4;
}

// The header takes bytes 0 to 3, which is why the decoders read their own fields from offset 4 on.
// The codes are copied out but not compared with the request, so the caller must pair a reply with
// the right decoder.
void read_header(const class_diag_record& r, efs2_diag_header& h)
{
    h.cmd_code = r.u8(0);
    h.subsys_id = r.u8(1);
    h.subsys_cmd_code = r.u16(2);
}

// Copies exactly n bytes, so out must have room for n and r.bytes() must deliver that many. No
// terminator is added: a text that fills its field ends without a zero byte.
void read_bytes(const class_diag_record& r, int offset, char* out, int n)
{
    const QByteArray b = r.bytes(offset, n);
    std::memcpy(out, b.constData(), static_cast<size_t>(n));
}

} // namespace

class_protocol_diag_file::class_protocol_diag_file(QObject* parent) : QObject(parent) {}

// The bytes are placed by shifting, so the result does not depend on the host's byte order: 0x1234
// becomes 34 12.
QByteArray class_protocol_diag_file::le16(quint16 v)
{
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xFF);
    b[1] = static_cast<char>(v >> 8);
    return b;
}

QByteArray class_protocol_diag_file::le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// The limit counts encoded bytes, not characters. With a limit of 127, a path of 126 ASCII letters
// and one two-byte character has 128 bytes; b[127] is a continuation byte, so the cut moves back
// to 126 and the whole last character goes.
QByteArray class_protocol_diag_file::utf8_field(const QString& path, int max_bytes, int field_size)
{
    QByteArray b = path.toUtf8();
    if (b.size() > max_bytes) {
        int cut = max_bytes;
        // Back off to the start of a character: continuation bytes are 10xxxxxx.
        while (cut > 0 && (static_cast<quint8>(b[cut]) & 0xC0) == 0x80)
            --cut;
        b.truncate(cut);
    }
    return zero_filled(b, field_size);
}

// An odd max_bytes is rounded down to whole units. The surrogate check applies only when the path
// is really cut; a path that fits goes out unit by unit as it is.
QByteArray class_protocol_diag_file::utf16_field(const QString& path, int max_bytes, int field_size)
{
    int units = qMin(path.size(), max_bytes / 2);
    // A surrogate pair is never split.
    if (units > 0 && units < path.size() && path[units - 1].isHighSurrogate())
        --units;
    QByteArray b;
    b.reserve(units * 2);
    for (int i = 0; i < units; ++i) {
        const ushort u = path[i].unicode();
        b.append(static_cast<char>(u & 0xFF));
        b.append(static_cast<char>(u >> 8));
    }
    return zero_filled(b, field_size);
}

// Latin-1 has one byte per character, so a plain cut cannot split one. Characters outside Latin-1
// do not survive the conversion.
QByteArray class_protocol_diag_file::latin1_field(const QString& path, int max_bytes, int field_size)
{
    return zero_filled(path.toLatin1().left(max_bytes), field_size);
}

// The kind is set here as well, so a builder that refuses its arguments still leaves a diag
// command, with no bytes of an earlier request in it.
void class_protocol_diag_file::clear(class_send_cmd& cmd)
{
    cmd.data.clear();
    cmd.header.clear();
    cmd.kind = class_send_cmd::KIND_DIAG;
}

// The header is stored twice: alone in cmd.header and again as the start of cmd.data, which is the
// complete request. The two must stay equal. The result is always 0, so builders can return it
// directly.
int class_protocol_diag_file::fill(class_send_cmd& cmd, quint16 command, const QByteArray& body)
{
    clear(cmd);
    const QByteArray h = class_diag_header::make(class_diag_header::SUBSYSTEM_FILE, command);
    cmd.header = h;
    cmd.data = h + body;
    return 0;
}

int class_protocol_diag_file::make_open_phone_file_cmd(class_send_cmd& cmd, QString path, int oflag,
                                                       int mode) const
{
    // Clearing comes before the check because the early return skips fill(), and the command would
    // otherwise keep its previous request.
    clear(cmd);
    if (path.isEmpty())
        return 1;
    return fill(cmd, CMD_OPEN,
                le32(static_cast<quint32>(oflag)) + le32(static_cast<quint32>(mode)) +
                    utf16_field(path, utf_path_max, path_field));
}

// The cast keeps the bit pattern, so a negative descriptor such as -1 goes out as FF FF FF FF.
int class_protocol_diag_file::make_close_phone_file_cmd(class_send_cmd& cmd, int fd) const
{
    return fill(cmd, CMD_CLOSE, le32(static_cast<quint32>(fd)));
}

// The count stands before the offset here, while the write request has the offset directly behind
// the descriptor. The two bodies cannot share one layout.
int class_protocol_diag_file::make_read_phone_file_cmd(class_send_cmd& cmd, int fd, unsigned int nbyte,
                                                       unsigned int offset) const
{
    return fill(cmd, CMD_READ, le32(static_cast<quint32>(fd)) + le32(nbyte) + le32(offset));
}

int class_protocol_diag_file::make_write_phone_file_cmd(class_send_cmd& cmd, int fd, unsigned int offset,
                                                        QByteArray data) const
{
    clear(cmd);
    // The body has no length field, so the amount to write follows from the packet's own length.
    // 10240 bytes pass and make a body of 10248; 10241 are refused, and the caller must split
    // larger data and advance offset itself.
    if (data.isEmpty() || data.size() > max_packet_data)
        return 1;
    return fill(cmd, CMD_WRITE, le32(static_cast<quint32>(fd)) + le32(offset) + data);
}

int class_protocol_diag_file::make_delete_phone_file_cmd(class_send_cmd& cmd, QString path) const
{
    clear(cmd);
    if (path.isEmpty())
        return 1;
    return fill(cmd, CMD_UNLINK, utf16_field(path, utf_path_max, path_field));
}

// Unlike the open, unlink and stat builders, this one accepts an empty path and sends 256 zero
// bytes. The text may use only 127 bytes of that field.
int class_protocol_diag_file::make_open_phone_dir_cmd(class_send_cmd& cmd, QString path) const
{
    return fill(cmd, CMD_OPENDIR, latin1_field(path, latin1_path_max, path_field));
}

// One request names one entry, so a caller walks a directory by sending new seqno values with the
// same dirp.
int class_protocol_diag_file::make_read_phone_dir_cmd(class_send_cmd& cmd, int dirp, int seqno) const
{
    return fill(cmd, CMD_READDIR, le32(static_cast<quint32>(dirp)) + le32(static_cast<quint32>(seqno)));
}

int class_protocol_diag_file::make_close_phone_dir_cmd(class_send_cmd& cmd, int dirp) const
{
    return fill(cmd, CMD_CLOSEDIR, le32(static_cast<quint32>(dirp)));
}

int class_protocol_diag_file::make_get_phone_file_info_cmd(class_send_cmd& cmd, QString path) const
{
    clear(cmd);
    if (path.isEmpty())
        return 1;
    return fill(cmd, CMD_STAT, utf16_field(path, utf_path_max, path_field));
}

int class_protocol_diag_file::make_get_phone_file_system_info_cmd(class_send_cmd& cmd, QString path) const
{
    clear(cmd);
    if (path.isEmpty())
        return 1;
    return fill(cmd, CMD_STATFS, utf16_field(path, utf_path_max, path_field));
}

// The path sits between two numbers, so its field must be exactly 128 bytes for index to land at
// offset 130 of the 132-byte body. No directory handle is involved: each request names the folder
// again.
int class_protocol_diag_file::make_load_phone_dir_cmd(class_send_cmd& cmd, unsigned short first,
                                                      unsigned short index, QString path) const
{
    return fill(cmd, CMD_LOAD_DIR,
                le16(first) + utf8_field(path, listing_path_max, listing_path_field) + le16(index));
}

// --- decoders ---

int class_protocol_diag_file::parse_open_phone_file_res(const class_response_cmd& response,
                                                        efs2_diag_open_rsp_type& out) const
{
    if (!readable(response, 8))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_open_rsp_type::size);
    // The reset comes after the length check, so a failed decode leaves the caller's struct as it
    // was.
    out = efs2_diag_open_rsp_type();
    read_header(r, out.header);
    out.fd = r.i32(4);
    out.error_number = r.i32(8);
    return 0;
}

int class_protocol_diag_file::parse_close_phone_file_res(const class_response_cmd& response,
                                                         efs2_diag_close_rsp_type& out) const
{
    if (!readable(response, 4))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_close_rsp_type::size);
    out = efs2_diag_close_rsp_type();
    read_header(r, out.header);
    out.error_number = r.i32(4);
    return 0;
}

int class_protocol_diag_file::parse_read_phone_file_res(const class_response_cmd& response,
                                                        efs2_diag_read_rsp_type& out) const
{
    if (!readable(response, 16))
        return 1;
    // This decoder assigns the fields one by one instead of resetting the struct first. A field
    // added to the struct must therefore be set here too, or it keeps the value of an earlier
    // reply.
    const class_diag_record r(response.payload, efs2_diag_read_rsp_type::size);
    read_header(r, out.header);
    out.fd = r.i32(4);
    out.offset = r.u32(8);
    out.bytes_read = r.i32(12);
    out.error_number = r.i32(16);
    // bytes_read is the device's own figure, while bytes_carried is counted from the payload. A
    // payload that ends 5 bytes behind data_offset gives 5, one that stops at or before it gives
    // 0, and a longer one is held to data_size. Nothing here compares the two figures.
    out.bytes_carried = qBound(0, response.payload.size() - efs2_diag_read_rsp_type::data_offset,
                               efs2_diag_read_rsp_type::data_size);
    // The data field is zero-filled behind what the reply carried.
    std::memset(out.data, 0, sizeof out.data);
    if (out.bytes_carried > 0)
        std::memcpy(out.data, response.payload.constData() + efs2_diag_read_rsp_type::data_offset,
                    static_cast<size_t>(out.bytes_carried));
    return 0;
}

// The fields lie at the same offsets as in the read reply, with bytes_written in the place of
// bytes_read.
int class_protocol_diag_file::parse_write_phone_file_res(const class_response_cmd& response,
                                                         efs2_diag_write_rsp_type& out) const
{
    if (!readable(response, 16))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_write_rsp_type::size);
    out = efs2_diag_write_rsp_type();
    read_header(r, out.header);
    out.fd = r.i32(4);
    out.offset = r.u32(8);
    out.bytes_written = r.i32(12);
    out.error_number = r.i32(16);
    return 0;
}

// The unlink reply is read into the rmdir struct: behind the header it takes just an error number.
int class_protocol_diag_file::parse_delete_phone_file_res(const class_response_cmd& response,
                                                          efs2_diag_rmdir_rsp_type& out) const
{
    if (!readable(response, 4))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_rmdir_rsp_type::size);
    out = efs2_diag_rmdir_rsp_type();
    read_header(r, out.header);
    out.error_number = r.i32(4);
    return 0;
}

int class_protocol_diag_file::parse_open_phone_dir_res(const class_response_cmd& response,
                                                       efs2_diag_opendir_rsp_type& out) const
{
    if (!readable(response, 8))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_opendir_rsp_type::size);
    out = efs2_diag_opendir_rsp_type();
    read_header(r, out.header);
    out.dirp = r.i32(4);
    out.error_number = r.i32(8);
    return 0;
}

int class_protocol_diag_file::parse_read_phone_dir_res(const class_response_cmd& response,
                                                       efs2_diag_readdir_rsp_type& out) const
{
    // 16 bytes are enough, so a reply that stops after its error number is accepted. The entry's
    // type, times and name then read as zero, and the caller must look at error_number before
    // using them.
    if (!readable(response, 12))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_readdir_rsp_type::size);
    out = efs2_diag_readdir_rsp_type();
    read_header(r, out.header);
    out.dirp = r.i32(4);
    out.seqno = r.i32(8);
    out.error_number = r.i32(12);
    out.entry_type = r.i32(16);
    out.mode = r.i32(20);
    out.size_bytes = r.i32(24);
    out.atime = r.i32(28);
    out.mtime = r.i32(32);
    out.ctime = r.i32(36);
    read_bytes(r, 40, out.entry_name, efs2_diag_readdir_rsp_type::name_size);
    return 0;
}

int class_protocol_diag_file::parse_close_phone_dir_res(const class_response_cmd& response,
                                                        efs2_diag_closedir_rsp_type& out) const
{
    if (!readable(response, 4))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_closedir_rsp_type::size);
    out = efs2_diag_closedir_rsp_type();
    read_header(r, out.header);
    out.error_number = r.i32(4);
    return 0;
}

int class_protocol_diag_file::parse_get_phone_file_info_res(const class_response_cmd& response,
                                                            efs2_diag_stat_rsp_type& out) const
{
    // The error number comes first in this reply, so 8 bytes suffice and the file's attributes may
    // all be missing and read as 0.
    if (!readable(response, 4))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_stat_rsp_type::size);
    out = efs2_diag_stat_rsp_type();
    read_header(r, out.header);
    out.error_number = r.i32(4);
    out.mode = r.i32(8);
    out.size_bytes = r.i32(12);
    out.nlink = r.i32(16);
    out.atime = r.i32(20);
    out.mtime = r.i32(24);
    out.ctime = r.i32(28);
    return 0;
}

int class_protocol_diag_file::parse_get_phone_file_system_info_res(const class_response_cmd& response,
                                                                   efs2_diag_statfs_rsp_type& out) const
{
    if (!readable(response, 4))
        return 1;
    const class_diag_record r(response.payload, efs2_diag_statfs_rsp_type::size);
    out = efs2_diag_statfs_rsp_type();
    read_header(r, out.header);
    out.error_number = r.i32(4);
    out.fs_id = r.i32(8);
    // fs_type is eight raw bytes, 12 to 19, copied as they came; the numbers resume at 20.
    read_bytes(r, 12, out.fs_type, 8);
    out.block_size = r.i32(20);
    out.total_blocks = r.i32(24);
    out.avail_blocks = r.i32(28);
    out.free_blocks = r.i32(32);
    out.max_file_size = r.i32(36);
    out.nfiles = r.i32(40);
    out.max_nfiles = r.i32(44);
    return 0;
}

int class_protocol_diag_file::parse_load_phone_dir_res(const class_response_cmd& response,
                                                       diag_load_phone_dir_rsp& out) const
{
    if (!readable(response, 4))
        return 1;
    // The offsets below are literals while the text lengths come from the struct's constants, so
    // both must change together. For instance, entry_path starts at 12 and attributes at 140,
    // which leaves 128 bytes for the path. The reserved spans are copied out as well.
    const class_diag_record r(response.payload, diag_load_phone_dir_rsp::size);
    out = diag_load_phone_dir_rsp();
    read_header(r, out.header);
    out.error_number = r.i32(4);
    read_bytes(r, 8, out.reserved_8, 4);
    read_bytes(r, 12, out.entry_path, diag_load_phone_dir_rsp::entry_path_size);
    out.attributes = r.u16(140);
    read_bytes(r, 142, out.reserved_142, 2);
    read_bytes(r, 144, out.display_name, diag_load_phone_dir_rsp::display_name_size);
    read_bytes(r, 274, out.file_types, diag_load_phone_dir_rsp::file_types_size);
    out.kind = r.u16(402);
    read_bytes(r, 404, out.reserved_404, 2);
    read_bytes(r, 406, out.folder_path, diag_load_phone_dir_rsp::folder_path_size);
    return 0;
}

/*
 * Rebuilds those file-system requests whose body holds a path, encoding the path as UTF-8
 * throughout. The packing, the command codes and the clearing of the command come from the static
 * helpers of class_protocol_diag_file, so a change there alters these packets too. Requests that
 * carry just a handle have no builder here.
 */
#include "class_protocol_diag_file_q31_3.h"

#include "class_protocol_diag_file.h"

namespace {

constexpr int path_field = 256;
constexpr int path_max = 255;
constexpr int listing_path_field = 128;
constexpr int listing_path_max = 127;

using file = class_protocol_diag_file;

// The limit is in bytes: 200 two-byte characters are cut to 127 of them, 254 bytes, because byte
// 255 would fall inside a character.
QByteArray path_bytes(const QString& path)
{
    return file::utf8_field(path, path_max, path_field);
}

} // namespace

class_protocol_diag_file_q31_3::class_protocol_diag_file_q31_3(QObject* parent) : QObject(parent) {}

int class_protocol_diag_file_q31_3::make_open_phone_file_cmd(class_send_cmd& cmd, QString path, int oflag,
                                                             int mode) const
{
    return file::fill(cmd, file::CMD_OPEN,
                      file::le32(static_cast<quint32>(oflag)) + file::le32(static_cast<quint32>(mode)) +
                          path_bytes(path));
}

int class_protocol_diag_file_q31_3::make_delete_phone_file_cmd(class_send_cmd& cmd, QString path) const
{
    return file::fill(cmd, file::CMD_UNLINK, path_bytes(path));
}

// The field may hold 255 bytes of text here, against 127 Latin-1 bytes in the other class.
int class_protocol_diag_file_q31_3::make_open_phone_dir_cmd(class_send_cmd& cmd, QString path) const
{
    return file::fill(cmd, file::CMD_OPENDIR, path_bytes(path));
}

int class_protocol_diag_file_q31_3::make_get_phone_file_info_cmd(class_send_cmd& cmd, QString path) const
{
    // The early return bypasses fill(), so the command is emptied first.
    file::clear(cmd);
    if (path.isEmpty())
        return 1;
    return file::fill(cmd, file::CMD_STAT, path_bytes(path));
}

int class_protocol_diag_file_q31_3::make_get_phone_file_system_info_cmd(class_send_cmd& cmd,
                                                                        QString path) const
{
    return file::fill(cmd, file::CMD_STATFS, path_bytes(path));
}

// Produces the same bytes as the builder of the same name in class_protocol_diag_file.
int class_protocol_diag_file_q31_3::make_load_phone_dir_cmd(class_send_cmd& cmd, unsigned short first,
                                                            unsigned short index, QString path) const
{
    return file::fill(cmd, file::CMD_LOAD_DIR,
                      file::le16(first) + file::utf8_field(path, listing_path_max, listing_path_field) +
                          file::le16(index));
}

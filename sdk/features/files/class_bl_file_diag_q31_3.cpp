/*
 * Lists the device's folders into a flat tree, reads its directories, and opens, measures, deletes
 * or loads files over DIAG. Most methods build a request here and leave the exchange and the
 * checks to a shared helper of the base class; the folder walk and the directory read parse their
 * own replies. The walk recurses through list_folder, which appends to m_folder_tree and raises
 * m_listing_abort when the whole walk must stop, not just one folder. Paths of known folders are
 * looked up in that tree, so it has to be loaded before a node is listed.
 */
#include "class_bl_file_diag_q31_3.h"

#include "class_data_router.h"
#include "class_protocol_diag.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

constexpr int status_failed = 3;
constexpr int status_listing_rejected = 6;
constexpr int status_no_more_entries = 7;
constexpr int status_end_of_folder = 771;
constexpr int time_out_ms = 15000;
constexpr int listing_path_chars = 127;

// Text of a zero-filled field, read no further than the field.
QByteArray field_bytes(const char* field, int size)
{
    // The search is bounded by the field size, so a field filled to its last byte, with no zero in
    // it, is taken whole.
    const void* zero = std::memchr(field, 0, static_cast<size_t>(size));
    return QByteArray(field, zero ? static_cast<int>(static_cast<const char*>(zero) - field) : size);
}

// UTF-16LE text of a zero-filled field, up to its first zero unit.
QString utf16_field_text(const char* field, int size)
{
    QString out;
    for (int i = 0; i + 1 < size; i += 2) {
        // The casts to quint8 stop a byte above 0x7F from being sign-extended over the other half.
        // Bytes AC 20 give 0x20AC; 41 00 gives 0x0041, which a byte-wise search for zero would
        // have cut short.
        const ushort u = static_cast<quint8>(field[i]) | (static_cast<quint8>(field[i + 1]) << 8);
        if (u == 0)
            break;
        out.append(QChar(u));
    }
    return out;
}

} // namespace

class_bl_file_diag_q31_3::class_bl_file_diag_q31_3(QObject* parent) : class_bl_file_diag_base(parent)
{
    // Both members belong to the base class, so they are set in the body, after the base has given
    // them its own defaults.
    m_time_out = time_out_ms;
    m_device_root = QStringLiteral("fm");
}

// --- the folder tree ---

int class_bl_file_diag_q31_3::file_load_phone_dir()
{
    // Node ids are derived from the list's size, so it must be empty for numbering to start at 1.
    m_folder_tree.clear();
    file_get_phone_logic_dir_children_tree(nullptr);
    // The walk's return value is not used: running off the end of a folder also gives a nonzero
    // status, so only the abort flag tells a broken walk from a finished one.
    if (m_listing_abort != 0) {
        // A tree that stopped half way is no picture of the device.
        m_folder_tree.clear();
        return m_listing_abort;
    }
    return m_folder_tree.isEmpty() ? status_no_more_entries : 0;
}

int class_bl_file_diag_q31_3::file_get_phone_logic_dir_children_tree(class_dir* node)
{
    m_listing_abort = 0;
    int depth = 0;
    // Id 0 stands for the root, and id n sits at index n - 1. For a node whose parent is a
    // top-level folder the loop counts 1 and the step after it makes 2, the same depth the
    // recursion from the root would pass. The limit also ends a chain of parents that loops.
    if (node && node->node_id != 0) {
        // The depth of a node is how many folders hold it.
        for (quint32 up = node->parent_id; up != 0 && depth <= m_depth_limit; ++depth) {
            const int at = static_cast<int>(up) - 1;
            up = at >= 0 && at < m_folder_tree.size() ? m_folder_tree[at].parent_id : 0;
        }
        ++depth;
    }
    return list_folder(node, depth);
}

int class_bl_file_diag_q31_3::list_folder(const class_dir* node, int depth)
{
    QString path = m_device_root;
    quint32 parent = 0;
    if (node && node->node_id != 0) {
        path = get_node_dir_by_node_id(m_folder_tree, node->node_id);
        parent = node->node_id;
    }
    // A device that lists a folder inside itself would be followed without end.
    if (depth > m_depth_limit)
        return status_end_of_folder;

    for (int index = 1;; ++index) {
        // The index travels as an unsigned short, so 65536 would wrap to 0 and start over. With
        // the default of 65536 entries, the 0xFFFF bound is the one that applies. Skipped entries
        // count too, which keeps the loop finite.
        if (index > m_max_entries || index > 0xFFFF) {
            m_listing_abort = status_failed;
            return status_failed;
        }
        class_send_cmd cmd;
        if (m_protocol_diag->make_load_phone_dir_cmd_q31_3(cmd, 0, static_cast<unsigned short>(index),
                                                           path) != 0)
            return status_failed;
        class_response_cmd reply;
        const int r = transact(cmd, reply);
        if (r != 0) {
            // A plain 3 is turned into 6 so that the caller can tell a rejected listing from a
            // limit that was hit; other router values pass unchanged. Setting the flag unwinds
            // every level of the recursion.
            m_listing_abort = r == status_failed ? status_listing_rejected : r;
            return m_listing_abort;
        }
        diag_load_phone_dir_rsp entry;
        if (m_protocol_diag->parse_load_phone_dir_res(reply, entry) != 0) {
            m_listing_abort = status_listing_rejected;
            return m_listing_abort;
        }
        if (entry.error_number == m_skip_error_number)
            continue;
        // An error number ends this folder alone: the flag stays 0, and the level above goes on
        // with its next entry.
        if (entry.error_number != 0)
            return error_status(entry.error_number);

        const QString entry_path = QString::fromUtf8(field_bytes(entry.entry_path, sizeof entry.entry_path));
        if (entry_path.isEmpty() || entry_path.count(QLatin1Char('/')) >= m_depth_limit)
            return status_end_of_folder;
        if (entry_path.size() > listing_path_chars)
            continue;
        // The display name is UTF-16 read as UTF-8 text: only a name that begins
        // with "." reads as ".", so hidden folders are left out.
        if (field_bytes(entry.display_name, sizeof entry.display_name) == ".")
            continue;

        if (m_folder_tree.size() >= m_max_folders) {
            m_listing_abort = status_failed;
            return status_failed;
        }
        class_dir item;
        if (!file_make_dir_item(parent, &entry, item))
            continue;
        m_folder_tree.append(item);
        // The local item is passed, not the element in the list, because the recursion appends to
        // the list and may move its storage. The result is dropped in favour of the flag.
        list_folder(&item, depth + 1);
        if (m_listing_abort != 0)
            return m_listing_abort;
    }
}

bool class_bl_file_diag_q31_3::file_make_dir_item(unsigned int parent, diag_load_phone_dir_rsp* reply,
                                                  class_dir& item)
{
    if (!reply)
        return false;
    // The id is the position the item will take plus one, so the caller must append it before
    // another item is made.
    item.node_id = static_cast<quint32>(m_folder_tree.size() + 1);
    item.parent_id = parent;
    item.name = utf16_field_text(reply->display_name, sizeof reply->display_name);
    item.file_types = parse_file_type(QByteArray(reply->file_types, sizeof reply->file_types));
    item.kind = reply->kind;
    item.path = QString::fromUtf8(field_bytes(reply->folder_path, sizeof reply->folder_path));
    item.is_dir = 1;
    item.date = class_dir().date;
    item.attributes = reply->attributes;
    return true;
}

// --- folders ---

int class_bl_file_diag_q31_3::file_open_phone_dir(QString path)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_open_phone_dir_cmd_q31_3(cmd, path);
    return opendir_with(cmd, built);
}

int class_bl_file_diag_q31_3::file_read_phone_dir(int dirp, int seqno, efs2_diag_readdir_rsp_type& entry)
{
    class_send_cmd cmd;
    if (m_protocol_diag->make_read_phone_dir_cmd(cmd, dirp, seqno) != 0)
        return status_failed;
    class_response_cmd reply;
    const int r = transact(cmd, reply);
    if (r != 0)
        return r;
    efs2_diag_readdir_rsp_type read;
    if (m_protocol_diag->parse_read_phone_dir_res(reply, read) != 0)
        return status_failed;
    if (read.error_number != 0)
        return error_status(read.error_number);
    // The caller's entry is written only once the reply has parsed without an error number; on
    // failure it keeps its old content. An empty name marks the end of the directory.
    entry = read;
    return read.entry_name[0] == '\0' ? status_no_more_entries : 0;
}

bool class_bl_file_diag_q31_3::file_make_file_item(unsigned int parent, QString folder_path,
                                                   efs2_diag_readdir_rsp_type* reply, class_dir& item)
{
    // Reset first, so a refused entry leaves a default item and not the previous file's values.
    item = class_dir();
    if (!reply || reply->entry_type != 0)
        return false;
    // A size the device cannot mean is no file to offer.
    if (reply->size_bytes < 0)
        return false;
    item.name = QString::fromUtf8(field_bytes(reply->entry_name, sizeof reply->entry_name));
    // The cast relies on the check for negative sizes above: -1 would become 4294967295.
    item.size = static_cast<quint32>(reply->size_bytes);
    item.parent_id = parent;
    item.date = convert_diag_date_to_qdate(reply->ctime);
    // This is the folder's path without the file name, which callers have to join themselves.
    item.path = folder_path;
    item.is_dir = 0;
    return true;
}

// --- files ---

int class_bl_file_diag_q31_3::file_open_phone_file(QString path, int oflag, int mode)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_open_phone_file_cmd_q31_3(cmd, path, oflag, mode);
    return open_with(cmd, built);
}

int class_bl_file_diag_q31_3::file_get_phone_file_info(QString path, class_dir* info)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_get_phone_file_info_cmd_q31_3(cmd, path);
    return stat_with(cmd, built, info);
}

int class_bl_file_diag_q31_3::file_delete_phone_file(QString path)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_delete_phone_file_cmd_q31_3(cmd, path);
    return delete_with(cmd, built);
}

// Loads a whole file into memory. On success the caller owns the buffer and must release it with
// delete[]; on failure buffer and length are left untouched.
int class_bl_file_diag_q31_3::file_get_fullfile_to_buffer(QString path, char*& buffer, int& length)
{
    class_dir info;
    const int s = file_get_phone_file_info(path, &info);
    if (s != 0)
        return s;
    const qint64 size = info.size;
    // Leaves room for the two extra bytes within an int, and refuses an oversized file before
    // anything is allocated or opened.
    if (size > m_max_file_size || size > INT_MAX - 2)
        return status_failed;
    // Two zero bytes follow the data, so it can be read as a terminated string of 8-bit or 16-bit
    // characters. An empty file gives a two-byte buffer and length 0. Allocating before the open
    // means a failure here has no device handle to close.
    char* data = new (std::nothrow) char[static_cast<size_t>(size) + 2];
    if (!data)
        return status_failed;
    std::memset(data, 0, static_cast<size_t>(size) + 2);

    const int fd = file_open_phone_file(path, oflag_read, 0);
    if (fd < 0) {
        delete[] data;
        // A failed open returns the negated status, so it is turned positive again.
        return -fd;
    }
    efs2_diag_read_rsp_type reply;
    qint64 offset = 0;
    while (offset < size) {
        // A full packet is requested even when less remains, so a reply can reveal that the file
        // has grown. With packets of 10240 bytes, a file of 25000 is read at offsets 0, 10240 and
        // 20480, the last giving 4520.
        const int r = read_phone_file_pkg(fd, class_protocol_diag_file::max_packet_data,
                                          static_cast<unsigned int>(offset), reply);
        if (r != 0 || reply.error_number != 0) {
            delete[] data;
            file_close_phone_file(fd);
            return r != 0 ? r : error_status(reply.error_number);
        }
        // An early end is accepted, and length then reports the bytes that arrived, not the size
        // from the stat.
        if (reply.bytes_read == 0)
            break;
        // The file has grown since its size was read.
        if (reply.bytes_read > size - offset) {
            delete[] data;
            file_close_phone_file(fd);
            return status_failed;
        }
        std::memcpy(data + offset, reply.data, static_cast<size_t>(reply.bytes_read));
        offset += reply.bytes_read;
    }
    file_close_phone_file(fd);
    data[offset] = 0;
    data[offset + 1] = 0;
    buffer = data;
    length = static_cast<int>(offset);
    return 0;
}

// --- memory and folder tests ---

int class_bl_file_diag_q31_3::file_get_memory_usage_phone(long long& used, long long& total)
{
    class_send_cmd cmd;
    // Same request as for the card; only the root path selects which file system is measured.
    const int built = m_protocol_diag->make_get_phone_file_system_info_cmd_q31_3(cmd, m_device_root);
    return statfs_with(cmd, built, used, total);
}

int class_bl_file_diag_q31_3::file_get_memory_usage_sd_card(long long& used, long long& total)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_get_phone_file_system_info_cmd_q31_3(cmd, m_sd_card_root);
    return statfs_with(cmd, built, used, total);
}

int class_bl_file_diag_q31_3::file_get_phone_root_dir(QString& root)
{
    root = m_device_root;
    return 0;
}

// The whole path must match, trailing slash included, though case may differ: "FM/Photo/" matches
// "fm/photo/", while "fm/photo" and "fm/photo/wallpaper/" do not. A mismatch is reported through
// is, never through the status.
int class_bl_file_diag_q31_3::folder_test(const QString& path, const char* folder, bool& is) const
{
    is = path.compare(QLatin1String(folder), Qt::CaseInsensitive) == 0;
    return 0;
}

int class_bl_file_diag_q31_3::is_phone_preset_photo_folder(QString path, bool& is)
{
    return folder_test(path, "fm/photo/wallpaper/", is);
}

int class_bl_file_diag_q31_3::is_phone_preset_audio_folder(QString path, bool& is)
{
    return folder_test(path, "fm/audio/ring/", is);
}

int class_bl_file_diag_q31_3::is_phone_photo_folder(QString path, bool& is)
{
    return folder_test(path, "fm/photo/", is);
}

int class_bl_file_diag_q31_3::is_phone_audio_folder(QString path, bool& is)
{
    return folder_test(path, "fm/audio/", is);
}

int class_bl_file_diag_q31_3::is_phone_video_folder(QString path, bool& is)
{
    return folder_test(path, "fm/video/", is);
}

#include "class_bl_file_diag_base.h"

#include "class_data_router.h"
#include "class_protocol_diag.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cmath>
#include <new>

namespace {

constexpr int status_failed = 3;
constexpr int status_not_supported = 4;
constexpr int status_short_pc_write = 6;
constexpr int status_no_more_entries = 7;
constexpr int status_cannot_open = 772;
constexpr int status_disk_full = 21;

// The status of a PC write that stored fewer bytes than it was given, from the
// errno of the write: no room is told apart from other write failures.
int short_write_status(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT ? status_disk_full : status_short_pc_write;
}
constexpr int error_base = 0x3000;
constexpr int packet = class_protocol_diag_file::max_packet_data;
// Closes sent for one handle before it is given up.
constexpr int close_tries = 3;
constexpr quint16 cmd_open_file = 0x0002;
constexpr quint16 cmd_open_dir = 0x000B;

} // namespace

class_bl_file_diag_base::class_bl_file_diag_base(QObject* parent) : class_bl_file_base(parent) {}

int class_bl_file_diag_base::set_data_router_instantiate(class_data_router* router)
{
    if (m_data_router)
        disconnect(m_data_router, &class_data_router::signal_indicate_cmd, this, nullptr);
    const int r = class_bl_file_base::set_data_router_instantiate(router);
    // Direct: it runs on the serial event thread and only notes the handle.
    if (router)
        connect(router, &class_data_router::signal_indicate_cmd, this,
                &class_bl_file_diag_base::slot_late_reply, Qt::DirectConnection);
    return r;
}

void class_bl_file_diag_base::slot_late_reply(const class_response_cmd& indication)
{
    // Only the answer to an open can reach here as an indication with these headers:
    // the device opened what the caller, who timed out, never got the handle of.
    const QByteArray& p = indication.payload;
    if (indication.result != class_response_cmd::RESULT_OK || p.size() < 4 || quint8(p[0]) != 0x4B ||
        quint8(p[1]) != class_protocol_diag::SUBSYSTEM_FILE)
        return;
    const quint16 command = quint16(quint8(p[2]) | (quint8(p[3]) << 8));
    if (command == cmd_open_file) {
        efs2_diag_open_rsp_type open;
        if (m_protocol_diag && m_protocol_diag->parse_open_phone_file_res(indication, open) == 0 &&
            open.error_number == 0 && open.fd >= 0)
            keep_unclosed(open.fd, false, 0);
    } else if (command == cmd_open_dir) {
        efs2_diag_opendir_rsp_type open;
        if (m_protocol_diag && m_protocol_diag->parse_open_phone_dir_res(indication, open) == 0 &&
            open.error_number == 0 && open.dirp >= 0)
            keep_unclosed(open.dirp, true, 0);
    }
}

void class_bl_file_diag_base::keep_unclosed(int handle, bool folder, int tries)
{
    QMutexLocker lock(&m_unclosed_mutex);
    for (const unclosed_handle& u : qAsConst(m_unclosed)) {
        if (u.handle == handle && u.folder == folder)
            return;
    }
    m_unclosed.append({handle, folder, tries});
}

int class_bl_file_diag_base::unclosed_handles() const
{
    QMutexLocker lock(&m_unclosed_mutex);
    return m_unclosed.size();
}

void class_bl_file_diag_base::close_unclosed_handles()
{
    QList<unclosed_handle> pending;
    {
        QMutexLocker lock(&m_unclosed_mutex);
        pending.swap(m_unclosed);
    }
    for (unclosed_handle u : qAsConst(pending)) {
        class_send_cmd cmd;
        const int built = u.folder ? m_protocol_diag->make_close_phone_dir_cmd(cmd, u.handle)
                                   : m_protocol_diag->make_close_phone_file_cmd(cmd, u.handle);
        bool still_open = false;
        close_with(cmd, built, u.folder, still_open);
        if (m_device_lost)
            break; // the device resets its handles with the connection
        if (still_open && ++u.tries < close_tries)
            keep_unclosed(u.handle, u.folder, u.tries);
    }
}

int class_bl_file_diag_base::error_status(qint32 error_number)
{
    if (error_number < 0 || error_number > INT_MAX - error_base)
        return status_failed;
    return error_base + error_number;
}

int class_bl_file_diag_base::transact(const class_send_cmd& cmd, class_response_cmd& reply)
{
    const int r = exchange(reply, cmd, m_time_out);
    m_device_lost = r == class_data_router::ROUTER_DEVICE_LOST;
    return r;
}

// --- what the device families provide ---

int class_bl_file_diag_base::file_load_phone_dir()
{
    return status_not_supported;
}

int class_bl_file_diag_base::file_get_phone_logic_dir_children_tree(class_dir*)
{
    return status_not_supported;
}

int class_bl_file_diag_base::file_read_phone_dir(int, int, efs2_diag_readdir_rsp_type&)
{
    return status_not_supported;
}

int class_bl_file_diag_base::file_get_memory_usage_phone(long long&, long long&)
{
    return status_not_supported;
}

int class_bl_file_diag_base::file_get_memory_usage_sd_card(long long&, long long&)
{
    return status_not_supported;
}

int class_bl_file_diag_base::file_delete_phone_file(QString)
{
    return status_not_supported;
}

int class_bl_file_diag_base::file_get_phone_root_dir(QString& root)
{
    root = m_device_root;
    return 0;
}

int class_bl_file_diag_base::is_phone_preset_photo_folder(QString, bool&)
{
    return status_not_supported;
}

int class_bl_file_diag_base::is_phone_preset_audio_folder(QString, bool&)
{
    return status_not_supported;
}

int class_bl_file_diag_base::is_phone_photo_folder(QString, bool&)
{
    return status_not_supported;
}

int class_bl_file_diag_base::is_phone_audio_folder(QString, bool&)
{
    return status_not_supported;
}

int class_bl_file_diag_base::is_phone_video_folder(QString, bool&)
{
    return status_not_supported;
}

int class_bl_file_diag_base::get_sd_card_root_dir(QString& root)
{
    root = m_sd_card_root;
    return 0;
}

bool class_bl_file_diag_base::file_make_dir_item(unsigned int, diag_load_phone_dir_rsp* reply, class_dir&)
{
    return reply != nullptr;
}

bool class_bl_file_diag_base::file_make_file_item(unsigned int, QString, efs2_diag_readdir_rsp_type*,
                                                  class_dir&)
{
    return true;
}

// --- opening and closing ---

int class_bl_file_diag_base::open_with(const class_send_cmd& cmd, int built)
{
    if (built != 0)
        return -status_failed;
    close_unclosed_handles();
    class_response_cmd reply;
    const int r = transact(cmd, reply);
    if (r != 0)
        return -r;
    efs2_diag_open_rsp_type open;
    if (m_protocol_diag->parse_open_phone_file_res(reply, open) != 0)
        return -status_failed;
    if (open.error_number == error_cannot_open)
        return -status_cannot_open;
    if (open.error_number != 0)
        return -error_status(open.error_number);
    // A handle is never negative; a device that says so has not opened anything.
    return open.fd >= 0 ? open.fd : -status_failed;
}

int class_bl_file_diag_base::file_open_phone_file(QString path, int oflag, int mode)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_open_phone_file_cmd(cmd, path, oflag, mode);
    return open_with(cmd, built);
}

int class_bl_file_diag_base::close_with(const class_send_cmd& cmd, int built, bool folder, bool& still_open)
{
    still_open = false;
    // The handles of a device that went away went with it; asking would only
    // wait out the time-out.
    if (m_device_lost)
        return class_data_router::ROUTER_DEVICE_LOST;
    if (built != 0)
        return status_failed;
    class_response_cmd reply;
    const int r = transact(cmd, reply);
    if (r != 0) {
        // Unanswered or rejected, the handle is still open on a device that is still there.
        still_open = r == class_data_router::ROUTER_TIME_OUT || r == status_failed;
        return class_data_router::ROUTER_NOT_STARTED;
    }
    qint32 error_number = 0;
    if (folder) {
        efs2_diag_closedir_rsp_type close;
        if (m_protocol_diag->parse_close_phone_dir_res(reply, close) != 0) {
            still_open = true;
            return status_failed;
        }
        error_number = close.error_number;
    } else {
        efs2_diag_close_rsp_type close;
        if (m_protocol_diag->parse_close_phone_file_res(reply, close) != 0) {
            still_open = true;
            return status_failed;
        }
        error_number = close.error_number;
    }
    // An error number is the device's answer about the handle: it has none such open.
    return error_number != 0 ? error_status(error_number) : 0;
}

int class_bl_file_diag_base::file_close_phone_file(int fd)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_close_phone_file_cmd(cmd, fd);
    bool still_open = false;
    const int r = close_with(cmd, built, false, still_open);
    if (still_open)
        keep_unclosed(fd, false, 1);
    return r;
}

int class_bl_file_diag_base::opendir_with(const class_send_cmd& cmd, int built)
{
    if (built != 0)
        return -status_failed;
    close_unclosed_handles();
    class_response_cmd reply;
    const int r = transact(cmd, reply);
    if (r != 0)
        return -r;
    efs2_diag_opendir_rsp_type open;
    if (m_protocol_diag->parse_open_phone_dir_res(reply, open) != 0)
        return -status_failed;
    if (open.error_number != 0)
        return -error_status(open.error_number);
    return open.dirp >= 0 ? open.dirp : -status_failed;
}

int class_bl_file_diag_base::file_open_phone_dir(QString path)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_open_phone_dir_cmd(cmd, path);
    return opendir_with(cmd, built);
}

int class_bl_file_diag_base::file_close_phone_dir(int dirp)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_close_phone_dir_cmd(cmd, dirp);
    bool still_open = false;
    const int r = close_with(cmd, built, true, still_open);
    if (still_open)
        keep_unclosed(dirp, true, 1);
    return r;
}

// --- information ---

int class_bl_file_diag_base::stat_with(const class_send_cmd& cmd, int built, class_dir* info)
{
    if (built != 0 || !info)
        return status_failed;
    class_response_cmd reply;
    const int r = transact(cmd, reply);
    if (r != 0)
        return r;
    efs2_diag_stat_rsp_type stat;
    if (m_protocol_diag->parse_get_phone_file_info_res(reply, stat) != 0)
        return status_failed;
    if (stat.error_number != 0)
        return error_status(stat.error_number);
    if (stat.size_bytes < 0)
        return status_failed;
    info->size = static_cast<quint32>(stat.size_bytes);
    info->date = convert_diag_date_to_qdate(stat.ctime);
    info->attributes = static_cast<quint16>(stat.mode & 0xFFFF);
    info->is_dir = 0;
    return 0;
}

int class_bl_file_diag_base::file_get_phone_file_info(QString path, class_dir* info)
{
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_get_phone_file_info_cmd(cmd, path);
    return stat_with(cmd, built, info);
}

int class_bl_file_diag_base::statfs_with(const class_send_cmd& cmd, int built, long long& used,
                                         long long& total)
{
    if (built != 0)
        return status_failed;
    class_response_cmd reply;
    const int r = transact(cmd, reply);
    if (r != 0)
        return r;
    efs2_diag_statfs_rsp_type fs;
    if (m_protocol_diag->parse_get_phone_file_system_info_res(reply, fs) != 0)
        return status_failed;
    if (fs.error_number != 0)
        return error_status(fs.error_number);
    // Counts that cannot describe a file system are refused, not turned into
    // negative memory.
    if (fs.block_size < 0 || fs.total_blocks < 0 || fs.free_blocks < 0 || fs.free_blocks > fs.total_blocks)
        return status_failed;
    total = static_cast<long long>(fs.total_blocks) * fs.block_size;
    used = static_cast<long long>(fs.total_blocks - fs.free_blocks) * fs.block_size;
    return 0;
}

int class_bl_file_diag_base::delete_with(const class_send_cmd& cmd, int built)
{
    if (built != 0)
        return status_failed;
    class_response_cmd reply;
    const int r = transact(cmd, reply);
    if (r != 0)
        return r;
    efs2_diag_rmdir_rsp_type rm;
    if (m_protocol_diag->parse_delete_phone_file_res(reply, rm) != 0)
        return status_failed;
    return rm.error_number != 0 ? error_status(rm.error_number) : 0;
}

// --- packets ---

int class_bl_file_diag_base::read_phone_file_pkg(int fd, unsigned int nbyte, unsigned int offset,
                                                 efs2_diag_read_rsp_type& reply)
{
    class_send_cmd cmd;
    if (m_protocol_diag->make_read_phone_file_cmd(cmd, fd, nbyte, offset) != 0)
        return class_data_router::ROUTER_NOT_STARTED;
    class_response_cmd response;
    const int r = transact(cmd, response);
    if (r == status_failed)
        return class_data_router::ROUTER_NOT_STARTED;
    if (r != 0)
        return r;
    if (m_protocol_diag->parse_read_phone_file_res(response, reply) != 0)
        return class_data_router::ROUTER_NOT_STARTED;
    if (reply.error_number == 0) {
        if (reply.bytes_read < 0)
            return status_failed;
        // Only bytes that were asked for and that the reply carries count.
        reply.bytes_read = qMin(reply.bytes_read, qMin(reply.bytes_carried, static_cast<qint32>(nbyte)));
    }
    return 0;
}

int class_bl_file_diag_base::write_phone_file_pkg(int fd, unsigned int offset,
                                                  efs2_diag_write_rsp_type& reply, QByteArray data)
{
    class_send_cmd cmd;
    if (m_protocol_diag->make_write_phone_file_cmd(cmd, fd, offset, data) != 0)
        return class_data_router::ROUTER_NOT_STARTED;
    class_response_cmd response;
    const int r = transact(cmd, response);
    if (r == status_failed)
        return class_data_router::ROUTER_NOT_STARTED;
    if (r != 0)
        return r;
    if (m_protocol_diag->parse_write_phone_file_res(response, reply) != 0)
        return class_data_router::ROUTER_NOT_STARTED;
    // More than was sent cannot have been written.
    reply.bytes_written = qMin(reply.bytes_written, data.size());
    return 0;
}

void class_bl_file_diag_base::emit_progress(qint64 done, qint64 size)
{
    // Rounded up, and never beyond 100 (a device file may be longer than the size
    // the caller gave; a size of 0 has nothing left to wait for).
    const int percent =
        size <= 0 ? 100 : static_cast<int>(qMin(100.0, std::ceil(static_cast<double>(done) * 100.0 / size)));
    emit signal_file_copying(percent);
}

// --- listing the files of a folder ---

int class_bl_file_diag_base::file_load_phone_file(class_dir folder, QList<class_dir>& files)
{
    const int dirp = file_open_phone_dir(folder.path);
    if (dirp < 0)
        return -dirp;
    QList<class_dir> found;
    int r = 0;
    for (int seqno = 1;; ++seqno) {
        if (seqno > m_max_entries) {
            r = status_failed;
            break;
        }
        efs2_diag_readdir_rsp_type entry;
        r = file_read_phone_dir(dirp, seqno, entry);
        if (r != 0)
            break;
        class_dir item;
        // A name that could climb out of a PC folder is no file of this folder.
        if (file_make_file_item(folder.node_id, folder.path, &entry, item) && !item.name.isEmpty() &&
            !is_drm_file(item.name) && is_safe_pc_file_name(item.name))
            found.append(item);
    }
    file_close_phone_dir(dirp);
    if (r != status_no_more_entries)
        return r;
    files = found;
    return 0;
}

// --- copies ---

int class_bl_file_diag_base::file_copy_phone_file_to_pc(QString pc_file, QString phone_file,
                                                        unsigned int size)
{
    m_cancel = false;
    const int fd = file_open_phone_file(phone_file, oflag_read, 0);
    if (fd < 0)
        return -fd;
    QSaveFile out(pc_file);
    // Unbuffered: a buffered QSaveFile does not see its buffer's failed flush at commit,
    // and a full disk would come back as a whole copy.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        file_close_phone_file(fd);
        return status_cannot_open;
    }
    const int r = read_phone_file_into(fd, out, size);
    if (r != 0) {
        out.cancelWriting();
        return r;
    }
    errno = 0;
    if (out.commit())
        return 0;
    return short_write_status(errno);
}

int class_bl_file_diag_base::file_copy_phone_file_to_pc_device(QIODevice& out, QString phone_file,
                                                               unsigned int size)
{
    m_cancel = false;
    const int fd = file_open_phone_file(phone_file, oflag_read, 0);
    if (fd < 0)
        return -fd;
    return read_phone_file_into(fd, out, size);
}

int class_bl_file_diag_base::read_phone_file_into(int fd, QIODevice& out, unsigned int size)
{
    efs2_diag_read_rsp_type reply;
    qint64 offset = 0;
    for (;;) {
        if (m_cancel) {
            file_close_phone_file(fd);
            return status_failed;
        }
        const int r = read_phone_file_pkg(fd, packet, static_cast<unsigned int>(offset), reply);
        if (r != 0 || reply.error_number != 0) {
            file_close_phone_file(fd);
            return r != 0 ? r : error_status(reply.error_number);
        }
        if (reply.bytes_read == 0) {
            file_close_phone_file(fd);
            return 0;
        }
        if (offset + reply.bytes_read > m_max_file_size) {
            file_close_phone_file(fd);
            return status_failed;
        }
        errno = 0;
        if (out.write(reply.data, reply.bytes_read) != reply.bytes_read) {
            const int error = errno;
            file_close_phone_file(fd);
            return short_write_status(error);
        }
        offset += reply.bytes_read;
        emit_progress(offset, size);
    }
}

int class_bl_file_diag_base::file_copy_pc_file_to_phone(QString pc_file, QString phone_file)
{
    m_cancel = false;
    // The PC file is opened first: opening the device file empties it, which must
    // not happen for a copy that cannot start.
    QFile in(pc_file);
    if (!in.open(QIODevice::ReadOnly))
        return status_cannot_open;
    const int fd = file_open_phone_file(phone_file, oflag_write_create, 1);
    if (fd < 0)
        return -fd;
    const qint64 size = static_cast<quint32>(in.size());
    QByteArray data(packet, '\0');
    efs2_diag_write_rsp_type reply;
    qint64 offset = 0;
    for (;;) {
        const qint64 n = in.read(data.data(), packet);
        if (n < 0) {
            // A PC file that cannot be read to its end is not copied as if it had ended.
            in.close();
            file_close_phone_file(fd);
            return status_short_pc_write;
        }
        if (n == 0) {
            in.close();
            file_close_phone_file(fd);
            return 0;
        }
        if (m_cancel) {
            in.close();
            file_close_phone_file(fd);
            file_delete_phone_file(phone_file);
            return status_failed;
        }
        const int r = write_phone_file_pkg(fd, static_cast<unsigned int>(offset), reply,
                                           data.left(static_cast<int>(n)));
        if (r != 0 || reply.error_number != 0 || reply.bytes_written < n) {
            in.close();
            file_close_phone_file(fd);
            return r != 0 ? r : error_status(reply.error_number);
        }
        offset += n;
        emit_progress(offset, size);
    }
}

int class_bl_file_diag_base::file_copy_phone_file_to_phone(QString source, QString target, unsigned int size)
{
    m_cancel = false;
    const int from = file_open_phone_file(source, oflag_read, 0);
    if (from < 0)
        return -from;
    const int to = file_open_phone_file(target, oflag_write_create, 1);
    if (to < 0) {
        file_close_phone_file(from);
        return -to;
    }
    auto close_both = [&] {
        file_close_phone_file(from);
        file_close_phone_file(to);
    };
    efs2_diag_read_rsp_type in;
    efs2_diag_write_rsp_type out;
    qint64 offset = 0;
    for (;;) {
        int r = read_phone_file_pkg(from, packet, static_cast<unsigned int>(offset), in);
        if (r != 0 || in.error_number != 0) {
            close_both();
            return r != 0 ? r : error_status(in.error_number);
        }
        if (in.bytes_read == 0) {
            close_both();
            return 0;
        }
        if (offset + in.bytes_read > m_max_file_size) {
            close_both();
            return status_failed;
        }
        r = write_phone_file_pkg(to, static_cast<unsigned int>(offset), out,
                                 QByteArray(in.data, in.bytes_read));
        if (r != 0 || out.error_number != 0 || out.bytes_written < in.bytes_read) {
            close_both();
            return r != 0 ? r : error_status(out.error_number);
        }
        offset += out.bytes_written;
        emit_progress(offset, size);
        if (m_cancel) {
            close_both();
            file_delete_phone_file(target);
            return status_failed;
        }
    }
}

// --- helpers ---

QString class_bl_file_diag_base::get_node_dir_by_node_id(QList<class_dir>& tree, unsigned int id) const
{
    for (const class_dir& d : qAsConst(tree)) {
        if (d.node_id == id)
            return d.path;
    }
    return QString();
}

QDateTime class_bl_file_diag_base::convert_diag_date_to_qdate(int seconds) const
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

QStringList class_bl_file_diag_base::parse_file_type(QByteArray types) const
{
    const int end = types.indexOf(QByteArray(2, '\0'));
    if (end >= 0)
        types.truncate(end);
    types.replace('\0', ';');
    return QString::fromLatin1(types.toLower()).split(QLatin1Char(';'));
}

bool class_bl_file_diag_base::is_drm_file(QString name) const
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = name.mid(dot + 1);
    return suffix.compare(QLatin1String("drm"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("dcf"), Qt::CaseInsensitive) == 0;
}

bool class_bl_file_diag_base::is_safe_pc_file_name(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

#pragma once

#include "class_bl_file_base.h"
#include "efs2_diag_rsp_types.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QStringList>

class class_response_cmd;
class class_send_cmd;

// The file family over the device's DIAG file-system commands: the file listing,
// the three copies in packets of 10240 bytes with progress and cancel, and the
// open, close and packet operations they stand on. The folder tree, memory usage,
// deletion and folder tests are left to the device-family classes.
//
// Everything the device reports is checked before use: sizes (negative or above
// the file-size cap refused), bytes read (clamped to what was asked and what the
// reply carried), names (read no further than their field), error numbers; every
// loop the device drives is bounded and fails with 3 at its bound.
//
// Device handles: every handle the device opened for this object is closed while
// the line is up. A close that the device did not answer or rejected is tried
// again before the next open, and so is a handle that an open's late reply (one
// that came after its time-out) carries; the device resets its handles itself when
// the connection ends.
class DEVLINK_EXPORT class_bl_file_diag_base : public class_bl_file_base
{
    Q_OBJECT
public:
    explicit class_bl_file_diag_base(QObject* parent = nullptr);

    int set_data_router_instantiate(class_data_router* router) override;

    int file_load_phone_dir() override;
    int file_load_phone_file(class_dir folder, QList<class_dir>& files) override;
    int file_get_memory_usage_phone(long long& used, long long& total) override;
    int file_get_memory_usage_sd_card(long long& used, long long& total) override;
    int file_delete_phone_file(QString path) override;
    int file_get_phone_root_dir(QString& root) override;
    int is_phone_preset_photo_folder(QString path, bool& is) override;
    int is_phone_preset_audio_folder(QString path, bool& is) override;
    int is_phone_photo_folder(QString path, bool& is) override;
    int is_phone_audio_folder(QString path, bool& is) override;
    int is_phone_video_folder(QString path, bool& is) override;
    int file_copy_pc_file_to_phone(QString pc_file, QString phone_file) override;
    // The PC file is written beside the target and takes its place only when the
    // whole device file has arrived; a failure or a cancel leaves the old one.
    int file_copy_phone_file_to_pc(QString pc_file, QString phone_file, unsigned int size) override;
    int file_copy_phone_file_to_pc_device(QIODevice& out, QString phone_file, unsigned int size) override;
    int file_copy_phone_file_to_phone(QString source, QString target, unsigned int size) override;
    int file_get_phone_file_info(QString path, class_dir* info) override;

    // Lists one folder of the tree (the root without a node) and, depth first,
    // every folder below it.
    virtual int file_get_phone_logic_dir_children_tree(class_dir* node);
    // A handle (>= 0) or the negated status.
    virtual int file_open_phone_dir(QString path);
    // 0 with the entry, 7 after the last entry, else the failure.
    virtual int file_read_phone_dir(int dirp, int seqno, efs2_diag_readdir_rsp_type& entry);
    virtual int file_close_phone_dir(int dirp);
    virtual bool file_make_dir_item(unsigned int parent, diag_load_phone_dir_rsp* reply, class_dir& item);
    virtual bool file_make_file_item(unsigned int parent, QString folder_path,
                                     efs2_diag_readdir_rsp_type* reply, class_dir& item);
    virtual int get_sd_card_root_dir(QString& root);
    // A handle (>= 0) or the negated status.
    virtual int file_open_phone_file(QString path, int oflag, int mode);
    virtual int file_close_phone_file(int fd);

    // Whether a name that came from the device may stand as one component of a PC
    // path: not empty, not "." or "..", no separator, no zero character.
    static bool is_safe_pc_file_name(const QString& name);

    // Generous bounds on what the device may make the SDK do. A whole-file read or
    // a copy stops with 3 beyond max_file_size bytes; a folder gives at most
    // max_entries entries; a tree holds at most max_folders folders.
    void set_max_file_size(qint64 bytes) { m_max_file_size = bytes; }
    void set_listing_limits(int max_entries, int max_folders)
    {
        m_max_entries = max_entries;
        m_max_folders = max_folders;
    }
    qint64 max_file_size() const { return m_max_file_size; }
    // Handles still to be closed on the device.
    int unclosed_handles() const;

    // The open flags in use: read; and write, create, truncate.
    static constexpr int oflag_read = 0x0000;
    static constexpr int oflag_write_create = 0x0241;
    // The device cannot open the file.
    static constexpr qint32 error_cannot_open = 0x40000005;

protected:
    QString get_node_dir_by_node_id(QList<class_dir>& tree, unsigned int id) const;
    QDateTime convert_diag_date_to_qdate(int seconds) const;
    QStringList parse_file_type(QByteArray types) const;
    bool is_drm_file(QString name) const;
    int read_phone_file_pkg(int fd, unsigned int nbyte, unsigned int offset, efs2_diag_read_rsp_type& reply);
    int write_phone_file_pkg(int fd, unsigned int offset, efs2_diag_write_rsp_type& reply, QByteArray data);

    // 0x3000 + n; an error number that cannot be one (negative, or one that would
    // overflow) is a plain failure, never success.
    static int error_status(qint32 error_number);
    // One exchange of a built request; the router's value, or 3 for a rejected reply.
    int transact(const class_send_cmd& cmd, class_response_cmd& reply);
    // The stat and open exchanges, shared by the path encodings of the families.
    int stat_with(const class_send_cmd& cmd, int built, class_dir* info);
    int open_with(const class_send_cmd& cmd, int built);
    int opendir_with(const class_send_cmd& cmd, int built);
    int close_with(const class_send_cmd& cmd, int built, bool folder, bool& still_open);
    // Closes the handles that earlier closes left open, before an open: each gets
    // a few tries in all, then it is given up.
    void close_unclosed_handles();
    void keep_unclosed(int handle, bool folder, int tries);
    int statfs_with(const class_send_cmd& cmd, int built, long long& used, long long& total);
    int delete_with(const class_send_cmd& cmd, int built);
    void emit_progress(qint64 done, qint64 size);

    int m_skip_error_number = 42;
    QString m_device_root = QStringLiteral("brew/fm");
    QString m_sd_card_root = QStringLiteral("mmc1");

    qint64 m_max_file_size = 256LL * 1024 * 1024;
    int m_max_entries = 65536;
    int m_max_folders = 4096;
    // The last exchange found the device gone.
    std::atomic<bool> m_device_lost{false};

private:
    // Reads the open device file to its end into out, and closes it.
    int read_phone_file_into(int fd, QIODevice& out, unsigned int size);
    // An open's reply that came after its time-out (from the serial event thread).
    void slot_late_reply(const class_response_cmd& indication);

    struct unclosed_handle
    {
        int handle = -1;
        bool folder = false;
        int tries = 0; // closes sent for it so far
    };
    mutable QMutex m_unclosed_mutex;
    QList<unclosed_handle> m_unclosed;
};

#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"
#include "efs2_diag_rsp_types.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Builds and decodes the device file-system commands (subsystem 0x13). Paths go
// out as UTF-16 (open, unlink, stat, statfs), 8-bit (opendir) or UTF-8 (the
// folder listing). Builders answer 0, or 1 when they build no request; decoders
// answer 0, or 1 for a rejected or corrupt reply and for one too short to carry
// its error number, which the caller judges.
class DEVLINK_EXPORT class_protocol_diag_file : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_file(QObject* parent = nullptr);

    enum COMMAND
    {
        CMD_OPEN = 0x0002,
        CMD_CLOSE = 0x0003,
        CMD_READ = 0x0004,
        CMD_WRITE = 0x0005,
        CMD_UNLINK = 0x0008,
        CMD_OPENDIR = 0x000B,
        CMD_READDIR = 0x000C,
        CMD_CLOSEDIR = 0x000D,
        CMD_STAT = 0x000F,
        CMD_STATFS = 0x0013,
        CMD_LOAD_DIR = 0x0065
    };
    // Data bytes one read or write request carries at most.
    static constexpr int max_packet_data = 10240;

    int make_open_phone_file_cmd(class_send_cmd& cmd, QString path, int oflag, int mode) const;
    int make_close_phone_file_cmd(class_send_cmd& cmd, int fd) const;
    int make_read_phone_file_cmd(class_send_cmd& cmd, int fd, unsigned int nbyte, unsigned int offset) const;
    // 1 to max_packet_data bytes.
    int make_write_phone_file_cmd(class_send_cmd& cmd, int fd, unsigned int offset, QByteArray data) const;
    int make_delete_phone_file_cmd(class_send_cmd& cmd, QString path) const;
    int make_open_phone_dir_cmd(class_send_cmd& cmd, QString path) const;
    // seqno 1 asks for the first entry.
    int make_read_phone_dir_cmd(class_send_cmd& cmd, int dirp, int seqno) const;
    int make_close_phone_dir_cmd(class_send_cmd& cmd, int dirp) const;
    int make_get_phone_file_info_cmd(class_send_cmd& cmd, QString path) const;
    int make_get_phone_file_system_info_cmd(class_send_cmd& cmd, QString path) const;
    // index 1 asks for the first entry; first is always 0 in use.
    int make_load_phone_dir_cmd(class_send_cmd& cmd, unsigned short first, unsigned short index,
                                QString path) const;

    int parse_open_phone_file_res(const class_response_cmd& response, efs2_diag_open_rsp_type& out) const;
    int parse_close_phone_file_res(const class_response_cmd& response, efs2_diag_close_rsp_type& out) const;
    int parse_read_phone_file_res(const class_response_cmd& response, efs2_diag_read_rsp_type& out) const;
    int parse_write_phone_file_res(const class_response_cmd& response, efs2_diag_write_rsp_type& out) const;
    int parse_delete_phone_file_res(const class_response_cmd& response, efs2_diag_rmdir_rsp_type& out) const;
    int parse_open_phone_dir_res(const class_response_cmd& response, efs2_diag_opendir_rsp_type& out) const;
    int parse_read_phone_dir_res(const class_response_cmd& response, efs2_diag_readdir_rsp_type& out) const;
    int parse_close_phone_dir_res(const class_response_cmd& response, efs2_diag_closedir_rsp_type& out) const;
    int parse_get_phone_file_info_res(const class_response_cmd& response, efs2_diag_stat_rsp_type& out) const;
    int parse_get_phone_file_system_info_res(const class_response_cmd& response,
                                             efs2_diag_statfs_rsp_type& out) const;
    int parse_load_phone_dir_res(const class_response_cmd& response, diag_load_phone_dir_rsp& out) const;

    // Path fields, shared with the builders of class_protocol_diag_file_q31_3: the
    // converted path cut to max_bytes (never inside a character), zero-filled to
    // field_size, so that at least one zero byte always follows it.
    static QByteArray utf8_field(const QString& path, int max_bytes, int field_size);
    static QByteArray utf16_field(const QString& path, int max_bytes, int field_size);
    static QByteArray latin1_field(const QString& path, int max_bytes, int field_size);
    static QByteArray le16(quint16 v);
    static QByteArray le32(quint32 v);
    // Empties the command and fills it with one request of this subsystem.
    static int fill(class_send_cmd& cmd, quint16 command, const QByteArray& body);
    static void clear(class_send_cmd& cmd);
};

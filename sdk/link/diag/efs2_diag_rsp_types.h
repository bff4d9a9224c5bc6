#pragma once

#include <QtGlobal>

// The fixed-size replies of the device file-system commands (subsystem 0x13), as
// the decoders of class_protocol_diag_file fill them. Each begins with the echoed
// 4-byte header; sizes are those of the records on the wire. Text fields are
// zero-filled byte fields; a device may fill one to its end without a terminator.

struct efs2_diag_header
{
    quint8 cmd_code = 0;
    quint8 subsys_id = 0;
    quint16 subsys_cmd_code = 0;
};

struct efs2_diag_open_rsp_type
{
    static constexpr int size = 12;
    efs2_diag_header header;
    qint32 fd = 0;
    qint32 error_number = 0;
};

struct efs2_diag_close_rsp_type
{
    static constexpr int size = 8;
    efs2_diag_header header;
    qint32 error_number = 0;
};

struct efs2_diag_read_rsp_type
{
    static constexpr int data_size = 10240;
    static constexpr int data_offset = 20;
    static constexpr int size = data_offset + data_size;
    efs2_diag_header header;
    qint32 fd = 0;
    quint32 offset = 0;
    qint32 bytes_read = 0;
    qint32 error_number = 0;
    // How many data bytes the reply itself carried (not a wire field): a device
    // may claim more in bytes_read than it sent.
    qint32 bytes_carried = 0;
    char data[data_size] = {};
};

struct efs2_diag_write_rsp_type
{
    static constexpr int size = 20;
    efs2_diag_header header;
    qint32 fd = 0;
    quint32 offset = 0;
    qint32 bytes_written = 0;
    qint32 error_number = 0;
};

// The reply of the unlink command.
struct efs2_diag_rmdir_rsp_type
{
    static constexpr int size = 8;
    efs2_diag_header header;
    qint32 error_number = 0;
};

struct efs2_diag_opendir_rsp_type
{
    static constexpr int size = 12;
    efs2_diag_header header;
    qint32 dirp = 0;
    qint32 error_number = 0;
};

struct efs2_diag_readdir_rsp_type
{
    static constexpr int name_size = 256;
    static constexpr int size = 40 + name_size;
    efs2_diag_header header;
    qint32 dirp = 0;
    qint32 seqno = 0;
    qint32 error_number = 0;
    qint32 entry_type = 0; // 0 a regular file
    qint32 mode = 0;
    qint32 size_bytes = 0;
    qint32 atime = 0;
    qint32 mtime = 0;
    qint32 ctime = 0;
    char entry_name[name_size] = {}; // UTF-8
};

struct efs2_diag_closedir_rsp_type
{
    static constexpr int size = 8;
    efs2_diag_header header;
    qint32 error_number = 0;
};

struct efs2_diag_stat_rsp_type
{
    static constexpr int size = 32;
    efs2_diag_header header;
    qint32 error_number = 0;
    qint32 mode = 0;
    qint32 size_bytes = 0;
    qint32 nlink = 0;
    qint32 atime = 0;
    qint32 mtime = 0;
    qint32 ctime = 0;
};

struct efs2_diag_statfs_rsp_type
{
    static constexpr int size = 48;
    efs2_diag_header header;
    qint32 error_number = 0;
    qint32 fs_id = 0;
    char fs_type[8] = {};
    qint32 block_size = 0;
    qint32 total_blocks = 0;
    qint32 avail_blocks = 0;
    qint32 free_blocks = 0;
    qint32 max_file_size = 0;
    qint32 nfiles = 0;
    qint32 max_nfiles = 0;
};

// The reply of the device's own folder-listing command (0x65): one folder entry.
struct diag_load_phone_dir_rsp
{
    static constexpr int size = 662;
    static constexpr int entry_path_size = 128;
    static constexpr int display_name_size = 130;
    static constexpr int file_types_size = 128;
    static constexpr int folder_path_size = 256;
    efs2_diag_header header;
    qint32 error_number = 0;
    char reserved_8[4] = {};
    char entry_path[entry_path_size] = {}; // UTF-8
    quint16 attributes = 0;
    char reserved_142[2] = {};
    char display_name[display_name_size] = {}; // UTF-16LE
    char file_types[file_types_size] = {};     // names separated by one zero byte, ended by two
    quint16 kind = 0;
    char reserved_404[2] = {};
    char folder_path[folder_path_size] = {}; // UTF-8
};

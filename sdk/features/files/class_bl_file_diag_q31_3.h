#pragma once

#include "class_bl_file_diag_base.h"

// The file family of the q31 device family (protocol set 200): UTF-8 paths, the
// device root "fm", the folder tree through the device's own listing command, the
// whole-file read, memory usage, deletion and the folder tests. 15000 ms a request.
class DEVLINK_EXPORT class_bl_file_diag_q31_3 : public class_bl_file_diag_base
{
    Q_OBJECT
public:
    explicit class_bl_file_diag_q31_3(QObject* parent = nullptr);

    // 0 with the tree, 7 when the device lists no folder; a failed exchange or a
    // bound reached ends the load with its failure and an empty tree.
    int file_load_phone_dir() override;
    int file_get_memory_usage_phone(long long& used, long long& total) override;
    int file_get_memory_usage_sd_card(long long& used, long long& total) override;
    int file_delete_phone_file(QString path) override;
    int file_get_phone_root_dir(QString& root) override;
    int is_phone_preset_photo_folder(QString path, bool& is) override;
    int is_phone_preset_audio_folder(QString path, bool& is) override;
    int is_phone_photo_folder(QString path, bool& is) override;
    int is_phone_audio_folder(QString path, bool& is) override;
    int is_phone_video_folder(QString path, bool& is) override;
    int file_get_phone_file_info(QString path, class_dir* info) override;
    // 0 with a buffer of length + 2 bytes (the last two 0) that the caller owns
    // (delete[]); on failure its status, with buffer and length untouched.
    int file_get_fullfile_to_buffer(QString path, char*& buffer, int& length) override;

    int file_get_phone_logic_dir_children_tree(class_dir* node) override;
    int file_open_phone_dir(QString path) override;
    int file_read_phone_dir(int dirp, int seqno, efs2_diag_readdir_rsp_type& entry) override;
    bool file_make_dir_item(unsigned int parent, diag_load_phone_dir_rsp* reply, class_dir& item) override;
    bool file_make_file_item(unsigned int parent, QString folder_path, efs2_diag_readdir_rsp_type* reply,
                             class_dir& item) override;
    int file_open_phone_file(QString path, int oflag, int mode) override;

private:
    int list_folder(const class_dir* node, int depth);
    int folder_test(const QString& path, const char* folder, bool& is) const;

    // Why the tree listing stopped as a whole (0: it did not).
    int m_listing_abort = 0;
};

#pragma once

#include "class_bl_common.h"
#include "class_dir.h"

#include <QIODevice>
#include <QList>
#include <QString>

#include <atomic>

// The device's file system and file transfer. The base serves device families
// without file commands: every operation answers 4, except that the folder tree
// (empty) can be copied out and a copy can be told to stop.
class DEVLINK_EXPORT class_bl_file_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_file_base(QObject* parent = nullptr);

    virtual int file_get_screen_shot(const QString& pc_file);
    virtual int file_load_phone_dir();
    virtual int file_load_phone_file(class_dir folder, QList<class_dir>& files);
    // The folder tree of the last load; 0 also when it is empty.
    virtual int file_get_all_dir(QList<class_dir>& folders);
    virtual int file_get_memory_usage_phone(long long& used, long long& total);
    virtual int file_get_memory_usage_sd_card(long long& used, long long& total);
    virtual int file_delete_phone_file(QString path);
    virtual int file_get_phone_root_dir(QString& root);
    virtual int is_phone_preset_photo_folder(QString path, bool& is);
    virtual int is_phone_preset_audio_folder(QString path, bool& is);
    virtual int is_phone_photo_folder(QString path, bool& is);
    virtual int is_phone_audio_folder(QString path, bool& is);
    virtual int is_phone_video_folder(QString path, bool& is);
    virtual int file_copy_pc_file_to_phone(QString pc_file, QString phone_file);
    virtual int file_copy_phone_file_to_pc(QString pc_file, QString phone_file, unsigned int size);
    // The device file's bytes written to out, which stays open: neither flushed to the
    // disk nor removed after a failure. For a caller that makes its own file durable.
    virtual int file_copy_phone_file_to_pc_device(QIODevice& out, QString phone_file, unsigned int size);
    virtual int file_copy_phone_file_to_phone(QString source, QString target, unsigned int size);
    // Asks a running copy to stop at its next packet; a copy clears it when it starts.
    virtual int file_copy_file_cancel();
    virtual int file_get_phone_file_info(QString path, class_dir* info);
    // On success the caller owns the buffer (delete[]).
    virtual int file_get_fullfile_to_buffer(QString path, char*& buffer, int& length);

signals:
    // Copy progress in percent.
    void signal_file_copying(int percent);

protected:
    int m_time_out = 2000;
    QList<class_dir> m_folder_tree; // flat, in load order; node_id = position + 1
    int m_depth_limit = 15;
    // Set from another thread (or a progress receiver) while a copy runs.
    std::atomic<bool> m_cancel{false};
};

#include "class_bl_file_base.h"

class_bl_file_base::class_bl_file_base(QObject* parent) : class_bl_common(parent) {}

int class_bl_file_base::file_get_screen_shot(const QString&)
{
    return 4;
}

int class_bl_file_base::file_load_phone_dir()
{
    return 4;
}

int class_bl_file_base::file_load_phone_file(class_dir, QList<class_dir>&)
{
    return 4;
}

int class_bl_file_base::file_get_all_dir(QList<class_dir>& folders)
{
    folders = m_folder_tree;
    return 0;
}

int class_bl_file_base::file_get_memory_usage_phone(long long&, long long&)
{
    return 4;
}

int class_bl_file_base::file_get_memory_usage_sd_card(long long&, long long&)
{
    return 4;
}

int class_bl_file_base::file_delete_phone_file(QString)
{
    return 4;
}

int class_bl_file_base::file_get_phone_root_dir(QString&)
{
    return 4;
}

int class_bl_file_base::is_phone_preset_photo_folder(QString, bool&)
{
    return 4;
}

int class_bl_file_base::is_phone_preset_audio_folder(QString, bool&)
{
    return 4;
}

int class_bl_file_base::is_phone_photo_folder(QString, bool&)
{
    return 4;
}

int class_bl_file_base::is_phone_audio_folder(QString, bool&)
{
    return 4;
}

int class_bl_file_base::is_phone_video_folder(QString, bool&)
{
    return 4;
}

int class_bl_file_base::file_copy_pc_file_to_phone(QString, QString)
{
    return 4;
}

int class_bl_file_base::file_copy_phone_file_to_pc(QString, QString, unsigned int)
{
    return 4;
}

int class_bl_file_base::file_copy_phone_file_to_pc_device(QIODevice&, QString, unsigned int)
{
    return 4;
}

int class_bl_file_base::file_copy_phone_file_to_phone(QString, QString, unsigned int)
{
    return 4;
}

int class_bl_file_base::file_copy_file_cancel()
{
    m_cancel = true;
    return 0;
}

int class_bl_file_base::file_get_phone_file_info(QString, class_dir*)
{
    return 4;
}

int class_bl_file_base::file_get_fullfile_to_buffer(QString, char*&, int&)
{
    return 4;
}

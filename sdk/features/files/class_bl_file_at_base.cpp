#include "class_bl_file_at_base.h"

class_bl_file_at_base::class_bl_file_at_base(QObject* parent) : class_bl_file_base(parent) {}

int class_bl_file_at_base::file_load_phone_dir()
{
    return 4;
}

int class_bl_file_at_base::file_get_memory_usage_phone(long long&, long long&)
{
    return 4;
}

int class_bl_file_at_base::file_get_memory_usage_sd_card(long long&, long long&)
{
    return 4;
}

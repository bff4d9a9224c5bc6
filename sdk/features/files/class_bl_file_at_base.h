#pragma once

#include "class_bl_file_base.h"

// The file family of the AT device families: the device has no file commands on
// its AT port, so this answers 4 like the base. No protocol set builds it.
class DEVLINK_EXPORT class_bl_file_at_base : public class_bl_file_base
{
    Q_OBJECT
public:
    explicit class_bl_file_at_base(QObject* parent = nullptr);

    int file_load_phone_dir() override;
    int file_get_memory_usage_phone(long long& used, long long& total) override;
    int file_get_memory_usage_sd_card(long long& used, long long& total) override;
};

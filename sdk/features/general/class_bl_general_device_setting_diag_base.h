#pragma once

#include "class_bl_general_device_setting_base.h"

// General device settings over DIAG: every operation is one exchange with the
// 1200 ms time-out. A failed exchange answers 3; a refusal by the device answers
// 8 for the two name operations and 3 for the others. Out-arguments are written
// only on success. The lock operations are not offered by the device: 4.
class DEVLINK_EXPORT class_bl_general_device_setting_diag_base : public class_bl_general_device_setting_base
{
    Q_OBJECT
public:
    explicit class_bl_general_device_setting_diag_base(QObject* parent = nullptr);

    int general_setting_get_connect_lock(int& lock) override;
    int general_setting_set_connect_lock(unsigned char lock) override;
    int general_setting_get_key_lock(int& lock) override;
    int general_setting_set_key_lock(unsigned char lock) override;
    int general_setting_set_beep_function(unsigned char b1, unsigned char b2, unsigned char b3) override;
    int general_setting_get_beep_function(unsigned char& b1, unsigned char& b2, unsigned char& b3) override;
    int general_setting_preview_beep_pattern(unsigned char b1, unsigned char b2, unsigned char b3) override;
    int general_setting_get_device_name(QString& name) override;
    int general_setting_set_device_name(QString name) override;
    int general_setting_set_device_time(unsigned short year, unsigned char month, unsigned char day,
                                        unsigned char hour, unsigned char minute) override;
    int general_setting_get_device_time(unsigned short& year, unsigned char& month, unsigned char& day,
                                        unsigned char& hour, unsigned char& minute) override;
    int general_setting_resend_of_mail() override;

private:
    template <typename Build, typename Decode>
    int run(Build build, Decode decode, int refused) const;
};

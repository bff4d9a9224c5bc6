#pragma once

#include "class_bl_common.h"

#include <QString>

// General device settings: name, clock, beep function and preview, mail resend.
// The base serves device families without these commands: every operation
// answers 4 and touches nothing.
class DEVLINK_EXPORT class_bl_general_device_setting_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_general_device_setting_base(QObject* parent = nullptr);

    virtual int general_setting_get_connect_lock(int& lock);
    virtual int general_setting_set_connect_lock(unsigned char lock);
    virtual int general_setting_get_key_lock(int& lock);
    virtual int general_setting_set_key_lock(unsigned char lock);
    // Three values handed to the device as they are (mode, pattern, time).
    virtual int general_setting_set_beep_function(unsigned char b1, unsigned char b2, unsigned char b3);
    virtual int general_setting_get_beep_function(unsigned char& b1, unsigned char& b2, unsigned char& b3);
    virtual int general_setting_preview_beep_pattern(unsigned char b1, unsigned char b2, unsigned char b3);
    virtual int general_setting_get_device_name(QString& name);
    virtual int general_setting_set_device_name(QString name);
    virtual int general_setting_set_device_time(unsigned short year, unsigned char month, unsigned char day,
                                                unsigned char hour, unsigned char minute);
    virtual int general_setting_get_device_time(unsigned short& year, unsigned char& month,
                                                unsigned char& day, unsigned char& hour,
                                                unsigned char& minute);
    virtual int general_setting_resend_of_mail();

protected:
    int m_time_out = 0; // set by the variant that talks to the device
};

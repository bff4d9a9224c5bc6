/*
 * Gives the fallback answers for the general settings: each operation is a single return of 4, so
 * neither a router nor a protocol object is needed. A caller can hold a pointer to this type and
 * call an operation without knowing the device family, then read 4 as "not offered". A subclass
 * overrides what its device can do.
 */
#include "class_bl_general_device_setting_base.h"

class_bl_general_device_setting_base::class_bl_general_device_setting_base(QObject* parent)
    : class_bl_common(parent)
{
}

// The parameters are unnamed because the body does not read them; an override is free to name
// them.
int class_bl_general_device_setting_base::general_setting_get_connect_lock(int&)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_set_connect_lock(unsigned char)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_get_key_lock(int&)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_set_key_lock(unsigned char)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_set_beep_function(unsigned char, unsigned char,
                                                                            unsigned char)
{
    return 4;
}

// The out-arguments keep what the caller put in them, so look at the answer before using the
// values.
int class_bl_general_device_setting_base::general_setting_get_beep_function(unsigned char&, unsigned char&,
                                                                            unsigned char&)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_preview_beep_pattern(unsigned char, unsigned char,
                                                                               unsigned char)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_get_device_name(QString&)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_set_device_name(QString)
{
    return 4;
}

// No range check takes place: a valid date and an impossible one both get 4.
int class_bl_general_device_setting_base::general_setting_set_device_time(unsigned short, unsigned char,
                                                                          unsigned char, unsigned char,
                                                                          unsigned char)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_get_device_time(unsigned short&, unsigned char&,
                                                                          unsigned char&, unsigned char&,
                                                                          unsigned char&)
{
    return 4;
}

int class_bl_general_device_setting_base::general_setting_resend_of_mail()
{
    return 4;
}

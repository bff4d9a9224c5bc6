/*
 * Supplies the fallback for the advanced settings so that a caller can use one interface for any
 * device family. The parameters are unnamed and no body writes to them, so after an answer of 4
 * the output references still hold what the caller passed in. Callers must therefore test the
 * result before reading an output. A derived variant replaces the operations its device supports,
 * and whatever it leaves alone keeps answering 4.
 */
#include "class_bl_advanced_device_setting_base.h"

class_bl_advanced_device_setting_base::class_bl_advanced_device_setting_base(QObject* parent)
    : class_bl_common(parent)
{
}

int class_bl_advanced_device_setting_base::advance_setting_get_fifo_status(int&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_set_fifo(unsigned char)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_fota_get_time(char&, char&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_fota_set_time(char&, char&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_fota_get_new_version(char&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_fota_get_last_update_result(int&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_fota_download_new_version(unsigned char)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_fota_get_is_downloading(char&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_fota_get_is_package_exist(char&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_get_password(QString&)
{
    return 4;
}

// Both references carry input in the variant that talks to the device: the password and the kind
// of question. Here neither is read.
int class_bl_advanced_device_setting_base::advance_setting_compare_password(QString&, bool&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_set_password(QString&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_set_password_for_mail(QString&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_resend_password(int&)
{
    return 4;
}

int class_bl_advanced_device_setting_base::advance_setting_get_password_for_mail(QString&)
{
    return 4;
}

// The DIAG variant does not override this one, so the 4 returned here is its answer too.
int class_bl_advanced_device_setting_base::advance_setting_send_login_to_device()
{
    return 4;
}

// A family without a firmware update must not invent its events from other frames.
void class_bl_advanced_device_setting_base::slot_fota_new_version_initiative_response(class_response_cmd) {}

void class_bl_advanced_device_setting_base::slot_fota_download_progress_initiative_response(
    class_response_cmd)
{
}

// An empty body rather than a pure virtual slot lets a family without update frames be
// instantiated without writing its own.
void class_bl_advanced_device_setting_base::slot_fota_low_battery_initiative_response(class_response_cmd) {}

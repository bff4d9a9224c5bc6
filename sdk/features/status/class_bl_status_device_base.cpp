/*
 * Answers for device families without status commands: queries and actions return 4 and leave
 * their arguments alone, and the two indication slots drop their frames without emitting a signal.
 * A variant that talks to the device overrides these methods and sets the time-out.
 */
#include "class_bl_status_device_base.h"

class_bl_status_device_base::class_bl_status_device_base(QObject* parent) : class_bl_common(parent) {}

int class_bl_status_device_base::setting_status_get_device_name(QString&)
{
    return 4;
}

int class_bl_status_device_base::setting_status_set_device_name(QString)
{
    return 4;
}

int class_bl_status_device_base::setting_status_get_device_msisdn(QString&)
{
    return 4;
}

int class_bl_status_device_base::setting_status_get_device_email(QString&)
{
    return 4;
}

int class_bl_status_device_base::setting_status_get_device_battery(int&)
{
    return 4;
}

int class_bl_status_device_base::setting_status_device_reset()
{
    return 4;
}

int class_bl_status_device_base::setting_status_get_device_version(QMultiMap<QString, QString>&)
{
    return 4;
}

int class_bl_status_device_base::setting_status_device_cmp_password(QString)
{
    return 4;
}

// The DIAG variant does not override this one but adds an overload with an answer argument, so
// calling it without arguments returns 4 there too.
int class_bl_status_device_base::setting_status_device_resend_password()
{
    return 4;
}

int class_bl_status_device_base::setting_status_get_device_storage(int&, int&)
{
    return 4;
}

int class_bl_status_device_base::setting_status_get_usim_status(USIM_STATUS&)
{
    return 4;
}

// A family without these indications must not invent them from other frames.
void class_bl_status_device_base::slot_new_email_arrival(class_response_cmd) {}

void class_bl_status_device_base::slot_usim_status(class_response_cmd) {}

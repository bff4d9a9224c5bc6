/*
 * Overrides the mail operations of the base with the same answer, 4, and starts no exchange. A
 * device-family subclass replaces those its device can carry out. The new-mail slot is not
 * overridden here, so the base's stays in force.
 */
#include "class_bl_sms_diag_base.h"

class_bl_sms_diag_base::class_bl_sms_diag_base(QObject* parent) : class_bl_sms_base(parent) {}

int class_bl_sms_diag_base::sms_load()
{
    return 4;
}

int class_bl_sms_diag_base::sms_get_memory_usage(int&, int&, MEMORY_LOCATION)
{
    return 4;
}

int class_bl_sms_diag_base::sms_get_all(QList<class_msg>&, MEMORY_LOCATION)
{
    return 4;
}

int class_bl_sms_diag_base::sms_send(int&, class_msg&)
{
    return 4;
}

int class_bl_sms_diag_base::sms_add(int&, class_msg&)
{
    return 4;
}

int class_bl_sms_diag_base::sms_edit(class_msg&)
{
    return 4;
}

int class_bl_sms_diag_base::sms_delete(int, MEMORY_LOCATION, MSG_TYPE, int)
{
    return 4;
}

int class_bl_sms_diag_base::sms_delete_all(MEMORY_LOCATION, int)
{
    return 4;
}

int class_bl_sms_diag_base::sms_set_status(class_msg, bool)
{
    return 4;
}

int class_bl_sms_diag_base::sms_get_boxes(QList<class_msg_box>&)
{
    return 4;
}

int class_bl_sms_diag_base::sms_add_box(int, const class_msg_box&)
{
    return 4;
}

int class_bl_sms_diag_base::sms_edit_box(const class_msg_box&)
{
    return 4;
}

int class_bl_sms_diag_base::sms_delete_box(int)
{
    return 4;
}

// Overridden together with the version without arguments: declaring just one would hide the other
// for calls through this type.
int class_bl_sms_diag_base::sms_load(MEMORY_LOCATION)
{
    return 4;
}

/*
 * Runs the owner's device search on this thread, and ends at once when the owner has no model.
 */
#include "class_get_devices_thread.h"

#include "class_table_model_device_record.h"
#include "class_widget_refresh_devices.h"

class_get_devices_thread::class_get_devices_thread(class_widget_refresh_devices* owner)
    : QThread(owner), owner(owner)
{
}

void class_get_devices_thread::run()
{
    if (class_table_model_device_record* model = owner->device_model())
        model->get_devices();
}

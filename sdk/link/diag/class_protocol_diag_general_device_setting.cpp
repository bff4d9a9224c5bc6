#include "class_protocol_diag_general_device_setting.h"

class_protocol_diag_general_device_setting::class_protocol_diag_general_device_setting(QObject* parent)
    : QObject(parent)
{
}

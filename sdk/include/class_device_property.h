#pragma once

#include "devlink_export.h"

#include <QMetaType>
#include <QString>

// How the SDK talks to a device: which feature objects a start builds.
enum PROTOCOL_SET
{
    protocol_set_base = 0,
    protocol_set_diag_wcdma_q31 = 200,
    protocol_set_diag_wcdma_q36 = 201,
    protocol_set_diag_wcdma_q74 = 202,
    protocol_set_diag_cdma_base = 300,
    protocol_set_at_td_sprd = 400,
    protocol_set_at_td_lct = 401,
};

// One device as discovery found it (or as the supported-device list names it).
class DEVLINK_EXPORT class_device_property
{
public:
    QString device_model_name;
    QString device_display_name;
    int device_state = 1; // 0 attached and answering, 1 not connected
    QString device_address;
    int protocol_set = 0;
};

Q_DECLARE_METATYPE(class_device_property)

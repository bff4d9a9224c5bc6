#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds and decodes the general device settings commands (subsystem 0xD9).
class DEVLINK_EXPORT class_protocol_diag_general_device_setting : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_general_device_setting(QObject* parent = nullptr);
};

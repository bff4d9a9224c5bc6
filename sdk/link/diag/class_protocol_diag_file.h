#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds and decodes the device file-system commands (subsystem 0x13).
class DEVLINK_EXPORT class_protocol_diag_file : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_file(QObject* parent = nullptr);
};

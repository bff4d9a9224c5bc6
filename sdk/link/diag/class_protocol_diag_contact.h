#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds and decodes the contacts commands (subsystem 0xC8).
class DEVLINK_EXPORT class_protocol_diag_contact : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_contact(QObject* parent = nullptr);
};

#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>

// Builds the file-system requests of the q31 device family; their replies are decoded by
// class_protocol_diag_file.
class DEVLINK_EXPORT class_protocol_diag_file_q31_3 : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_file_q31_3(QObject* parent = nullptr);
};

#pragma once

#include "devlink_export.h"

#include <QObject>

// Nothing creates it; kept as a class of the DIAG protocol layer.
class DEVLINK_EXPORT class_protocol_diag_q31_3_common : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};

#pragma once

#include "class_bl_sms_base.h"

// The AT variant of device mail. No device family reads mail over AT, so it keeps
// the base's answers; no protocol set builds it.
class DEVLINK_EXPORT class_bl_sms_at_base : public class_bl_sms_base
{
    Q_OBJECT
public:
    explicit class_bl_sms_at_base(QObject* parent = nullptr);
};

#pragma once

#include "class_bl_contact_base.h"

// The AT variant of contacts. No device family reads its phone book over AT, so it
// keeps the base's answers; no protocol set builds it.
class DEVLINK_EXPORT class_bl_contact_at_base : public class_bl_contact_base
{
    Q_OBJECT
public:
    explicit class_bl_contact_at_base(QObject* parent = nullptr);
};

#pragma once

#include "class_bl_file_diag_base.h"

// The file family of the q74 device family; no protocol set builds it.
class DEVLINK_EXPORT class_bl_file_diag_q74 : public class_bl_file_diag_base
{
    Q_OBJECT
public:
    explicit class_bl_file_diag_q74(QObject* parent = nullptr);
};

#pragma once

#include "class_bl_file_at_base.h"

// The file family of the AT device family lct; no protocol set builds it.
class DEVLINK_EXPORT class_bl_file_at_lct : public class_bl_file_at_base
{
    Q_OBJECT
public:
    explicit class_bl_file_at_lct(QObject* parent = nullptr);
};

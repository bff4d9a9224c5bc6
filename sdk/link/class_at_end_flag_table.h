#pragma once

#include "class_at_end_flag.h"
#include "devlink_export.h"

#include <QList>

// The AT end flags in search order: a longer text stands before a shorter one it
// begins with, because the earlier row wins a tie at the same position.
class DEVLINK_EXPORT class_at_end_flag_table : public QList<class_at_end_flag>
{
public:
    class_at_end_flag_table();
};

#include "class_bl_fencing_base.h"

class_bl_fencing_base::class_bl_fencing_base(QObject* parent) : class_bl_common(parent) {}

int class_bl_fencing_base::get_fencing_num(fencing_num&)
{
    return 4;
}

int class_bl_fencing_base::get_fencing_item(unsigned short, fencing_item&)
{
    return 4;
}

int class_bl_fencing_base::add_fencing_item(fencing_item&, unsigned short&, unsigned short&)
{
    return 4;
}

int class_bl_fencing_base::del_fencing_item(unsigned short)
{
    return 4;
}

int class_bl_fencing_base::modify_fencing_item(fencing_item)
{
    return 4;
}

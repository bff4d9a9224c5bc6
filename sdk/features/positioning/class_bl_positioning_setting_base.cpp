/*
 * Gives device families without positioning commands a full set of operations that fail with 3 and
 * leave their arguments alone, so callers can use the same virtual calls for every family.
 */
#include "class_bl_positioning_setting_base.h"

class_bl_positioning_setting_base::class_bl_positioning_setting_base(QObject* parent)
    : class_bl_common(parent)
{
}

// The DIAG variant returns 3 for a failed exchange too, so the code alone does not tell an
// unsupported command from a broken exchange.
int class_bl_positioning_setting_base::get_positioning_continous(unsigned short&, unsigned int&)
{
    return 3;
}

int class_bl_positioning_setting_base::set_positioning_continous(unsigned short&, unsigned int&)
{
    return 3;
}

int class_bl_positioning_setting_base::get_postioning_scheduled_num(unsigned short&, unsigned short&,
                                                                    unsigned short*)
{
    return 3;
}

int class_bl_positioning_setting_base::get_postioning_scheduled(class_positioning_scheduled&, unsigned short)
{
    return 3;
}

int class_bl_positioning_setting_base::add_postioning_scheduled(class_positioning_scheduled&)
{
    return 3;
}

int class_bl_positioning_setting_base::delete_postioning_scheduled(unsigned short)
{
    return 3;
}

int class_bl_positioning_setting_base::edit_postioning_scheduled(class_positioning_scheduled&)
{
    return 3;
}

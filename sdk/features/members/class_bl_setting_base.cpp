#include "class_bl_setting_base.h"

// Answering 4 rather than 0: a family without member commands must not report
// work it did not do (a log deletion that "succeeds", an empty member list).

class_bl_setting_base::class_bl_setting_base(QObject* parent) : class_bl_common(parent) {}

int class_bl_setting_base::setting_get_member_list(int&, int&, int*)
{
    return 4;
}

int class_bl_setting_base::setting_get_all_members(QVector<class_member>&, int&)
{
    return 4;
}

int class_bl_setting_base::setting_get_one_member(int, class_member&)
{
    return 4;
}

int class_bl_setting_base::setting_add_member(class_member&)
{
    return 4;
}

int class_bl_setting_base::setting_delete_member(int)
{
    return 4;
}

int class_bl_setting_base::setting_modify_member(class_member&)
{
    return 4;
}

int class_bl_setting_base::setting_delete_history(QString&)
{
    return 4;
}

int class_bl_setting_base::setting_delete_position(QString&)
{
    return 4;
}

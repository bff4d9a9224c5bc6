/*
 * Fallback phone book operations, each answering 4 at once. The parameters are unnamed, so
 * indexes, counts and lists stay as the caller passed them and must not be read as results.
 */
#include "class_bl_contact_base.h"

class_bl_contact_base::class_bl_contact_base(QObject* parent) : class_bl_common(parent) {}

// No progress signal is emitted either, so a listener waiting for the closing -1, -1 gets none
// from this version and has to go by the return value.
int class_bl_contact_base::contact_load()
{
    return 4;
}

int class_bl_contact_base::contact_load(MEMORY_LOCATION)
{
    return 4;
}

int class_bl_contact_base::contact_get_memory_usage(int&, int&, MEMORY_LOCATION)
{
    return 4;
}

int class_bl_contact_base::contact_get_all(QList<class_contact>&, MEMORY_LOCATION)
{
    return 4;
}

int class_bl_contact_base::contact_add(int&, const class_contact&)
{
    return 4;
}

int class_bl_contact_base::contact_edit(const class_contact&)
{
    return 4;
}

int class_bl_contact_base::contact_delete(int, MEMORY_LOCATION)
{
    return 4;
}

int class_bl_contact_base::contact_delete_all(int, MEMORY_LOCATION)
{
    return 4;
}

int class_bl_contact_base::contact_get_groups(QList<class_contact_group>&)
{
    return 4;
}

int class_bl_contact_base::contact_add_group(int&, const class_contact_group&)
{
    return 4;
}

int class_bl_contact_base::contact_edit_group(const class_contact_group&)
{
    return 4;
}

int class_bl_contact_base::contact_delete_group(int)
{
    return 4;
}

int class_bl_contact_base::contact_get_sim_field_para(MEMORY_LOCATION, int, int&, int&)
{
    return 4;
}

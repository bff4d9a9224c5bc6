#include "class_bl_common.h"

class_bl_common::class_bl_common(QObject* parent) : QObject(parent) {}

class_bl_common::~class_bl_common() = default;

int class_bl_common::set_protocol_at_instantiate(class_protocol_at* protocol)
{
    m_protocol_at = protocol;
    return 0;
}

int class_bl_common::set_protocol_diag_instantiate(class_protocol_diag* protocol)
{
    m_protocol_diag = protocol;
    return 0;
}

int class_bl_common::set_data_router_instantiate(class_data_router* router)
{
    m_data_router = router;
    return 0;
}

/*
 * Keeps the protocol and router pointers handed in by the setters and gives derived code one
 * blocking command exchange with a single status.
 */
#include "class_bl_common.h"

#include "class_data_router.h"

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

int class_bl_common::exchange(class_response_cmd& reply, const class_send_cmd& cmd, int time_out) const
{
    if (!m_data_router)
        return class_data_router::ROUTER_NOT_STARTED;
    const int r = m_data_router->send_and_receive_cmd(reply, cmd, time_out);
    if (r != class_data_router::ROUTER_OK)
        return r;
    // The reply's own result counts only after the router succeeded; a negative one becomes 3, the
    // value of NORVIK_FAILED.
    return reply.result == class_response_cmd::RESULT_OK ? 0 : 3;
}

bool class_bl_common::indication_is(const class_response_cmd& indication, const char* header_hex)
{
    // The whole header must be equal, not just its start: "0102" matches exactly the bytes 1, 2.
    return indication.header == QByteArray::fromHex(header_hex);
}

#pragma once

#include "devlink_export.h"

#include <QObject>

class class_protocol_at;
class class_protocol_diag;
class class_data_router;
class class_send_cmd;
class class_response_cmd;

// Base of every SDK object that talks to a device: it holds the shared AT and
// DIAG protocols and the command router, which the facade owns and hands out.
class DEVLINK_EXPORT class_bl_common : public QObject
{
    Q_OBJECT
public:
    explicit class_bl_common(QObject* parent = nullptr);
    ~class_bl_common() override;

    virtual int set_protocol_at_instantiate(class_protocol_at* protocol);
    virtual int set_protocol_diag_instantiate(class_protocol_diag* protocol);
    virtual int set_data_router_instantiate(class_data_router* router);

protected:
    // One exchange through the router: the router's own result when it is not 0
    // (6 not started, 13 time-out, 16 the device went away), 3 when the reply came
    // back rejected or corrupt, else 0 with the reply in reply.
    int exchange(class_response_cmd& reply, const class_send_cmd& cmd, int time_out) const;
    // Whether an indication's header is the one given as hexadecimal text ("4BC90600").
    static bool indication_is(const class_response_cmd& indication, const char* header_hex);

    class_protocol_at* m_protocol_at = nullptr;
    class_protocol_diag* m_protocol_diag = nullptr;
    class_data_router* m_data_router = nullptr;
};

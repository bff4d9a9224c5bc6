/*
 * Opens the PC connection of a DIAG device, keeps it alive with a repeating timer and closes it
 * again. handshake subscribes to the router's indications, runs the connect exchange and then
 * starts the timer; disconnet_me stops the timer before it sends its own request. The protocol and
 * router pointers must be set before handshake runs.
 */
#include "class_bl_handshake_diag_base.h"

#include "class_data_router.h"
#include "class_protocol_diag.h"
#include "class_send_cmd.h"

#include <QTimer>

namespace {

// The connect decoder's answers.
constexpr int connect_busy_in_call = 9;
constexpr int connect_charging = 8;

} // namespace

class_bl_handshake_diag_base::class_bl_handshake_diag_base(QObject* parent)
    : class_bl_handshake_base(parent), m_heartbeat(new QTimer)
{
    m_heartbeat->setSingleShot(false);
    connect(m_heartbeat, &QTimer::timeout, this, &class_bl_handshake_diag_base::slot_heartbeat);
}

class_bl_handshake_diag_base::~class_bl_handshake_diag_base()
{
    // The timer has no parent, so nothing else deletes it.
    delete m_heartbeat;
}

int class_bl_handshake_diag_base::handshake()
{
    // Subscribed before the connect request goes out, so that a disconnect notice arriving right
    // after it is not missed.
    connect(m_data_router, &class_data_router::signal_indicate_cmd, this,
            &class_bl_handshake_diag_base::slot_indicate_cmd, Qt::AutoConnection);
    const int r = connet_me();
    m_heartbeat->start(heartbeat_interval);
    return r;
}

int class_bl_handshake_diag_base::connet_me()
{
    class_send_cmd cmd;
    m_protocol_diag->make_connect_cmd_q31_3(cmd);
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    // A reply can arrive intact and still carry a refusal: decoder answer 9 becomes 12, 8 becomes
    // 11, other non-zero answers become 3.
    switch (m_protocol_diag->parse_connect_cmd_q31_3(reply)) {
    case 0:
        return 0;
    case connect_busy_in_call:
        return 12;
    case connect_charging:
        return 11;
    default:
        return 3;
    }
}

int class_bl_handshake_diag_base::disconnet_me()
{
    // Stopped first, so that no heartbeat follows the disconnect request.
    stop_heartbeat();
    class_send_cmd cmd;
    m_protocol_diag->make_disconnect_cmd_q31_3(cmd);
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    return m_protocol_diag->parse_disconnect_cmd_q31_3(reply) == 0 ? 0 : 3;
}

void class_bl_handshake_diag_base::stop_heartbeat()
{
    if (m_heartbeat->isActive())
        m_heartbeat->stop();
}

bool class_bl_handshake_diag_base::heartbeat_running() const
{
    return m_heartbeat->isActive();
}

void class_bl_handshake_diag_base::slot_heartbeat()
{
    class_send_cmd cmd;
    m_protocol_diag->make_heartbeat_cmd_q31_3(cmd);
    class_response_cmd reply;
    // While another exchange runs or waits, the device hears from the PC anyway; the
    // beat is left out rather than holding the GUI thread behind it, which a file read
    // of 10 KB at 115 200 baud does for most of a second.
    if (!m_data_router ||
        m_data_router->send_and_receive_cmd_if_idle(reply, cmd, m_time_out) != class_data_router::ROUTER_OK ||
        reply.result != class_response_cmd::RESULT_OK)
        return;
    m_protocol_diag->parse_heartbeat_cmd_q31_3(reply);
}

void class_bl_handshake_diag_base::slot_indicate_cmd(class_response_cmd response)
{
    if (indication_is(response, "4BC90600"))
        emit signal_device_nofify_disconnect();
}

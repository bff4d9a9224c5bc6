#include "class_data_router.h"

#include "class_channel_serial_linux.h"
#include "devlink_log.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutexLocker>
#include <QThread>

namespace {

// The library-wide request in flight. Callers are served in the order they asked:
// a caller that has just finished an exchange and asks again (a worker reading a
// log request after request) queues behind one that was already waiting (the
// heartbeat on the GUI thread), which a bare flag let it overtake again and again.
// Waiters look every 10 ms at the latest and are woken at once on each release.
QMutex g_in_flight_mutex;
QWaitCondition g_in_flight_released;
quint64 g_next_ticket = 0;
quint64 g_serving = 0;
constexpr int in_flight_poll_ms = 10;

void claim_in_flight()
{
    QMutexLocker lock(&g_in_flight_mutex);
    const quint64 mine = g_next_ticket++;
    while (g_serving != mine)
        g_in_flight_released.wait(&g_in_flight_mutex, in_flight_poll_ms);
}

// Takes the line only when nobody holds it or waits for it.
bool claim_in_flight_if_idle()
{
    QMutexLocker lock(&g_in_flight_mutex);
    if (g_serving != g_next_ticket)
        return false;
    ++g_next_ticket;
    return true;
}

void release_in_flight()
{
    QMutexLocker lock(&g_in_flight_mutex);
    ++g_serving;
    g_in_flight_released.wakeAll();
}

constexpr char diag_flag = 0x7E;
constexpr char diag_escape = 0x7D;

} // namespace

class_data_router::class_data_router(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<class_response_cmd>("class_response_cmd");
    m_at_end_flags = new class_at_end_flag_table;
    m_crc = new class_crc;
}

class_data_router::~class_data_router()
{
    stop_com();
    delete m_at_end_flags;
    delete m_crc;
}

int class_data_router::get_channel_type(CHANNEL_TYPE& type, const QString& name) const
{
    // Device paths may hold colons (/dev/serial/by-path/...), so they are tested first.
    if (name.startsWith(QLatin1String("/dev/")) && name.size() > 5) {
        type = CHANNEL_TYPE_SERIAL;
        return 0;
    }
    const int colons = name.count(QLatin1Char(':'));
    if (colons == 1)
        type = CHANNEL_TYPE_HOST_PORT;
    else if (colons == 5)
        type = CHANNEL_TYPE_HARDWARE;
    else
        type = CHANNEL_TYPE_UNKNOWN;
    return 0;
}

int class_data_router::start_com(QString port_name)
{
    {
        QMutexLocker lock(&m_mutex);
        m_buffer.clear();
        m_reply = class_response_cmd();
        m_reply_ready = false;
        m_timed_out.clear();
    }
    CHANNEL_TYPE type = CHANNEL_TYPE_UNKNOWN;
    get_channel_type(type, port_name);
    if (type != CHANNEL_TYPE_SERIAL)
        return ROUTER_NOT_SERIAL_PORT;

    if (m_channel)
        stop_com();
    class_channel* channel = new class_channel_serial_linux;
    connect(channel, &class_channel::signal_data_received, this, &class_data_router::slot_read_received_data,
            Qt::DirectConnection);
    connect(channel, &class_channel::signal_device_changed, this, &class_data_router::slot_device_changed,
            Qt::DirectConnection);
    // A port that does not open leaves the router started; requests then time out.
    const bool opened = channel->start_com(port_name) != 0;
    if (!opened)
        qCDebug(devlink_log) << "class_data_router::start_com port not opened::" << port_name;
    m_port_open = opened;
    {
        QMutexLocker lock(&m_mutex);
        m_channel = channel;
        m_started = true;
    }
    return ROUTER_OK;
}

int class_data_router::stop_com()
{
    class_channel* channel = nullptr;
    m_port_open = false;
    {
        QMutexLocker lock(&m_mutex);
        m_started = false;
        if (m_pending || m_holding) {
            m_wake = WAKE_STOPPED;
            m_wait.wakeAll();
        }
        channel = m_channel;
        m_channel = nullptr;
    }
    if (channel) {
        channel->stop_com();
        delete channel;
    }
    return ROUTER_OK;
}

int class_data_router::send_and_receive_cmd(class_response_cmd& response, class_send_cmd cmd, int time_out)
{
    if (!m_started)
        return ROUTER_NOT_STARTED;
    claim_in_flight();
    const int r = send_and_receive_cmd_in_queue(response, cmd, time_out);
    release_in_flight();
    return r;
}

int class_data_router::send_and_receive_cmd_if_idle(class_response_cmd& response, class_send_cmd cmd,
                                                    int time_out)
{
    if (!m_started)
        return ROUTER_NOT_STARTED;
    if (!claim_in_flight_if_idle())
        return ROUTER_LINE_BUSY;
    const int r = send_and_receive_cmd_in_queue(response, cmd, time_out);
    release_in_flight();
    return r;
}

int class_data_router::send_and_receive_cmd_in_queue(class_response_cmd& response, class_send_cmd cmd,
                                                     int time_out)
{
    // The lock is held from before the write until the wait, so a reply that comes
    // at once cannot be handed over before the caller waits for it.
    QMutexLocker lock(&m_mutex);
    if (!m_started)
        return ROUTER_NOT_STARTED;
    const QDeadlineTimer deadline(time_out > 0 ? time_out : 0);
    m_current_kind = cmd.kind;
    m_reply = class_response_cmd();
    m_reply_ready = false;
    m_wake = WAKE_NONE;
    if (!wait_for_late_reply_locked(cmd.header, deadline)) {
        response.payload.clear();
        if (m_wake == WAKE_DEVICE_LOST)
            return ROUTER_DEVICE_LOST;
        if (m_wake == WAKE_STOPPED)
            return ROUTER_NOT_STARTED;
        lock.unlock();
        qCDebug(devlink_log) << "_wait_condition time out";
        return ROUTER_TIME_OUT;
    }
    m_current_request = cmd;
    m_pending = true;

    if (cmd.kind == class_send_cmd::KIND_AT)
        send_at_cmd(cmd, time_out);
    else if (cmd.kind == class_send_cmd::KIND_DIAG)
        send_diag_cmd(cmd, time_out);

    while (!m_reply_ready && m_wake == WAKE_NONE) {
        if (!m_wait.wait(&m_mutex, deadline))
            break;
    }

    if (m_reply_ready) {
        response = m_reply;
        m_reply = class_response_cmd();
        m_reply_ready = false;
        clear_request_locked();
        return ROUTER_OK;
    }
    // Released without a reply, or timed out: no later frame may be taken as the
    // answer to this request.
    const QByteArray header = m_current_request.header;
    clear_request_locked();
    response.payload.clear();
    if (m_wake == WAKE_DEVICE_LOST) {
        m_timed_out.clear();
        return ROUTER_DEVICE_LOST;
    }
    if (m_wake == WAKE_STOPPED)
        return ROUTER_NOT_STARTED;
    remember_timed_out_locked(header, time_out);
    lock.unlock();
    qCDebug(devlink_log) << "_wait_condition time out";
    return ROUTER_TIME_OUT;
}

void class_data_router::clear_request_locked()
{
    m_pending = false;
    m_current_request.data.clear();
    m_current_request.header.clear();
    m_current_request.kind = class_send_cmd::KIND_DIAG;
}

void class_data_router::remember_timed_out_locked(const QByteArray& header, int time_out)
{
    for (auto it = m_timed_out.begin(); it != m_timed_out.end();) {
        if (it->hasExpired())
            it = m_timed_out.erase(it);
        else
            ++it;
    }
    // A reply later than this counts as lost. The window is at most half the time-out,
    // so that the same request sent again at once still has time for its own answer.
    m_timed_out.insert(header, QDeadlineTimer(qBound(0, time_out / 2, late_reply_window_limit_ms)));
}

bool class_data_router::wait_for_late_reply_locked(const QByteArray& header, const QDeadlineTimer& deadline)
{
    m_holding = true;
    for (;;) {
        const auto late = m_timed_out.constFind(header);
        if (late == m_timed_out.constEnd() || late->hasExpired())
            break;
        if (m_wake != WAKE_NONE || deadline.hasExpired()) {
            m_holding = false;
            return false;
        }
        m_wait.wait(&m_mutex, *late < deadline ? *late : deadline);
    }
    m_timed_out.remove(header);
    m_holding = false;
    return m_wake == WAKE_NONE;
}

bool class_data_router::take_reply_locked(const class_response_cmd& response)
{
    // A late reply of a timed-out request only ends the wait of a request that holds
    // back behind it; nobody takes it.
    if (m_timed_out.remove(response.header) > 0) {
        if (m_holding)
            m_wait.wakeAll();
        return false;
    }
    if (!m_pending || response.header != m_current_request.header)
        return false;
    m_reply = response;
    m_reply_ready = true;
    m_pending = false;
    m_current_request.data.clear();
    m_current_request.header.clear();
    m_current_request.kind = class_send_cmd::KIND_DIAG;
    m_wait.wakeAll();
    return true;
}

int class_data_router::send_at_cmd(class_send_cmd& cmd, int time_out)
{
    if (m_channel)
        m_channel->send_data(cmd.data, time_out);
    return 0;
}

int class_data_router::send_diag_cmd(class_send_cmd& cmd, int time_out)
{
    frame_diag_packet(cmd.data, *m_crc);
    if (m_channel)
        m_channel->send_data(cmd.data, time_out);
    return 0;
}

void class_data_router::frame_diag_packet(QByteArray& packet, const class_crc& crc)
{
    crc.crc_make(packet);
    const char* in = packet.constData();
    const int n = packet.size();
    int specials = 0;
    for (int i = 0; i < n; ++i)
        specials += (in[i] == diag_flag || in[i] == diag_escape) ? 1 : 0;
    if (specials == 0) {
        packet.append(diag_flag);
        return;
    }
    QByteArray out(n + specials + 1, Qt::Uninitialized);
    char* o = out.data();
    for (int i = 0; i < n; ++i) {
        const char c = in[i];
        if (c == diag_escape || c == diag_flag) {
            *o++ = diag_escape;
            *o++ = static_cast<char>(c ^ 0x20);
        } else {
            *o++ = c;
        }
    }
    *o = diag_flag;
    packet = out;
}

QByteArray class_data_router::unstuff_diag_frame(const QByteArray& frame)
{
    if (!frame.contains(diag_escape))
        return frame;
    const char* in = frame.constData();
    const int n = frame.size();
    QByteArray out(n, Qt::Uninitialized);
    char* o = out.data();
    for (int i = 0; i < n; ++i) {
        if (in[i] == diag_escape && i + 1 < n && (in[i + 1] == 0x5D || in[i + 1] == 0x5E)) {
            *o++ = static_cast<char>(in[i + 1] ^ 0x20);
            ++i;
        } else {
            *o++ = in[i];
        }
    }
    out.truncate(static_cast<int>(o - out.constData()));
    return out;
}

int class_data_router::recover_diag_received_data(class_response_cmd& response, const QByteArray& frame) const
{
    QByteArray payload = unstuff_diag_frame(frame);
    const unsigned char first = payload.isEmpty() ? 0 : static_cast<unsigned char>(payload[0]);
    if (first == 0x13 || first == 0x14 || first == 0x15) {
        // The device's rejection: its code, then the rejected request's header.
        response.result = first;
        response.header = payload.mid(1, 4);
        response.payload = payload;
        return 0;
    }
    response.header = payload.left(4);
    if (m_crc->crc_check(payload)) {
        payload.chop(2);
        response.result = class_response_cmd::RESULT_OK;
    } else {
        response.result = class_response_cmd::RESULT_BAD_CHECK_SEQUENCE;
    }
    response.payload = payload;
    return 0;
}

void class_data_router::slot_read_received_data(QByteArray data)
{
    if (data.isEmpty())
        return;
    const int kind = m_current_kind;
    if (kind == class_send_cmd::KIND_AT)
        parse_at_received_data(data);
    else if (kind == class_send_cmd::KIND_DIAG)
        parse_diag_received_data(data);
}

int class_data_router::parse_diag_received_data(QByteArray data)
{
    QList<class_response_cmd> indications;
    bool delivered = false;
    {
        QMutexLocker lock(&m_mutex);
        m_buffer.append(data);
        int flag;
        while ((flag = m_buffer.indexOf(diag_flag)) >= 0) {
            const QByteArray frame = m_buffer.left(flag);
            m_buffer.remove(0, flag + 1);
            // A stray flag carries nothing and must never stand for a reply.
            if (frame.isEmpty())
                continue;
            class_response_cmd response;
            recover_diag_received_data(response, frame);
            // Only a pending request is answered, only by its whole 4-byte header.
            if (response.header.size() == 4 && take_reply_locked(response)) {
                delivered = true;
            } else {
                m_indication = response;
                indications.append(response);
            }
        }
        if (m_buffer.size() > receive_buffer_limit) {
            qCDebug(devlink_log) << "class_data_router::parse_diag_received_data no flag in"
                                 << m_buffer.size() << "bytes, dropped";
            m_buffer.clear();
        }
    }
    for (const class_response_cmd& indication : qAsConst(indications))
        emit signal_indicate_cmd(indication);
    if (delivered)
        QThread::yieldCurrentThread();
    return 0;
}

void class_data_router::slot_device_changed(bool present)
{
    if (!present) {
        m_port_open = false;
        QMutexLocker lock(&m_mutex);
        if (m_pending || m_holding) {
            m_wake = WAKE_DEVICE_LOST;
            m_wait.wakeAll();
        }
        m_timed_out.clear();
    }
    emit signal_device_changed(present);
}

#pragma once

#include "class_at_end_flag_table.h"
#include "class_crc.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>

class class_channel;

// Turns a serial channel into a request/reply service: frames and writes one
// command, blocks the caller until the reply with the expected header, the
// time-out or the loss of the device, and hands every other frame out as an
// indication. One exchange is in flight at a time across all routers.
class DEVLINK_EXPORT class_data_router : public QObject
{
    Q_OBJECT
public:
    enum CHANNEL_TYPE
    {
        CHANNEL_TYPE_UNKNOWN = 0,
        CHANNEL_TYPE_HOST_PORT = 1, // one colon: host and port
        CHANNEL_TYPE_SERIAL = 2,    // a serial device path
        CHANNEL_TYPE_HARDWARE = 3   // five colons: a six-part hardware address
    };

    // Results of start_com and send_and_receive_cmd.
    enum
    {
        ROUTER_OK = 0,
        ROUTER_NOT_SERIAL_PORT = 3,
        ROUTER_NOT_STARTED = 6, // also a caller released by stop_com
        ROUTER_TIME_OUT = 13,
        ROUTER_DEVICE_LOST = 16, // the line dropped while the caller waited
        ROUTER_LINE_BUSY = 17    // send_and_receive_cmd_if_idle: another exchange runs or waits
    };

    explicit class_data_router(QObject* parent = nullptr);
    ~class_data_router() override;

    int start_com(QString port_name);
    int stop_com();
    bool is_started() const { return m_started; }
    // Whether the last start_com opened its port and the line has not dropped
    // since: a request to a port that is not open can only time out.
    bool is_port_open() const { return m_port_open; }
    int get_channel_type(CHANNEL_TYPE& type, const QString& name) const;

    int send_and_receive_cmd(class_response_cmd& response, class_send_cmd cmd, int time_out);
    // The same exchange, but only when no other exchange is in flight or waiting:
    // ROUTER_LINE_BUSY at once otherwise, nothing sent.
    int send_and_receive_cmd_if_idle(class_response_cmd& response, class_send_cmd cmd, int time_out);
    int send_and_receive_cmd_in_queue(class_response_cmd& response, class_send_cmd cmd, int time_out);
    int send_at_cmd(class_send_cmd& cmd, int time_out);
    int send_diag_cmd(class_send_cmd& cmd, int time_out);

    // The receive paths, run on the serial event thread for each burst.
    int parse_diag_received_data(QByteArray data);
    int parse_at_received_data(QByteArray data);
    // Takes one AT reply off the front of the buffer: 0 when one was found, 3 when none.
    int section_at_received_data(class_response_cmd& response, QByteArray& buffer) const;
    // Turns the body of an OK reply into payload and header; 3 when two lines carry different names.
    int parse_at_ok_response(class_response_cmd& response, const QByteArray& body) const;
    // Decodes one received frame, given without its closing flag.
    int recover_diag_received_data(class_response_cmd& response, const QByteArray& frame) const;

    // Check sequence, stuffing and the closing flag, in place.
    static void frame_diag_packet(QByteArray& packet, const class_crc& crc);
    // Undoes the stuffing in one pass; a 0x7D before any other byte passes through.
    static QByteArray unstuff_diag_frame(const QByteArray& frame);

    // Bytes kept while waiting for the end of a frame or reply; beyond it the
    // buffer is dropped so that a device sending no flag cannot grow it without end.
    static constexpr int receive_buffer_limit = 256 * 1024;
    // How long after a time-out a late reply is still waited for, at most.
    static constexpr int late_reply_window_limit_ms = 2000;

signals:
    void signal_device_changed(bool present);
    void signal_indicate_cmd(class_response_cmd response);
    // Declared for a device that stops answering; never emitted.
    void signal_device_no_response();

public slots:
    void slot_read_received_data(QByteArray data);
    void slot_device_changed(bool present);

private:
    enum WAKE_REASON
    {
        WAKE_NONE,
        WAKE_DEVICE_LOST,
        WAKE_STOPPED
    };

    // Under m_mutex: whether a received reply or indication answers the pending
    // request; if so it is handed to the waiting caller.
    bool take_reply_locked(const class_response_cmd& response);
    void clear_request_locked();
    void remember_timed_out_locked(const QByteArray& header, int time_out);
    // Under m_mutex: waits, within the caller's deadline, until a request that timed
    // out with this header has had its late answer or its window has passed. False
    // when the deadline came first or the wait was ended by a device loss or a stop.
    bool wait_for_late_reply_locked(const QByteArray& header, const QDeadlineTimer& deadline);

    class_channel* m_channel = nullptr;
    QWaitCondition m_wait;
    QMutex m_mutex;
    std::atomic<int> m_current_kind{class_send_cmd::KIND_AT};
    QByteArray m_buffer;
    class_send_cmd m_current_request;
    class_response_cmd m_reply;
    class_response_cmd m_indication;
    class_at_end_flag_table* m_at_end_flags = nullptr;
    class_crc* m_crc = nullptr;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_port_open{false};
    // Under m_mutex: a request waits for its reply; a request waits to be written;
    // its reply has come; why a waiter woke.
    bool m_pending = false;
    bool m_holding = false;
    bool m_reply_ready = false;
    WAKE_REASON m_wake = WAKE_NONE;
    // Under m_mutex: headers of requests that timed out, each until its late reply
    // comes or its window passes. A new request with the same header is written only
    // then, so that a late reply is never taken for its answer and its own answer is
    // never taken for a late one.
    QHash<QByteArray, QDeadlineTimer> m_timed_out;
};

#pragma once

#include "class_channel.h"
#include "devlink_export.h"

#include <QMutex>
#include <QSerialPort>

#include <atomic>

class QTimer;

// The serial channel over QSerialPort. The port lives on a thread of its own with
// its own event loop (the serial event thread), so that replies are read while a
// caller blocks on any other thread; received bytes and line drops are handled on
// that thread. Writes from other threads are queued to it.
//
// A line drop is the DSR line falling where the port has modem lines, and a
// hang-up (the port reporting a read or resource error, which is what a
// pseudo-terminal does when its other end closes) everywhere.
class DEVLINK_EXPORT class_channel_serial_linux : public class_channel
{
    Q_OBJECT
public:
    explicit class_channel_serial_linux(QObject* parent = nullptr);
    ~class_channel_serial_linux() override;

    // The port name is a device path such as /dev/ttyUSB0 or /dev/pts/5.
    int start_com(QString port_name) override;
    int stop_com() override;
    int send_data(const QByteArray& data, int time_out) override;

    // The thread on which reads and line drops are handled.
    QThread* event_thread() const { return m_event_thread; }

public slots:
    void slot_read_received_data() override;
    virtual void slot_device_changed(bool dsr);

private:
    template <typename F>
    void run_on_event_thread(F&& f);
    void on_port_error(QSerialPort::SerialPortError error);
    void poll_modem_lines();
    void line_dropped();

    QMutex m_mutex; // serialises opening and closing
    QThread* m_event_thread = nullptr;
    QObject* m_context = nullptr; // lives on the event thread; calls are run through it
    QSerialPort* m_port = nullptr;
    QTimer* m_modem_poll = nullptr;
    std::atomic<bool> m_open{false};
    // Event thread only.
    bool m_dsr_seen = false;
    bool m_dropped = false;
    // Event thread only: counts the opens, so that the close after a drop never
    // closes the port when it has been opened again for the next connection.
    quint64 m_opens = 0;
};

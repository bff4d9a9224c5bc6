#include "class_channel_serial_linux.h"

#include "devlink_log.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>

namespace {
// Where the port has modem lines, how often DSR is looked at.
constexpr int modem_poll_ms = 50;
} // namespace

class_channel_serial_linux::class_channel_serial_linux(QObject* parent) : class_channel(parent)
{
    m_event_thread = new QThread;
    m_event_thread->setObjectName(QStringLiteral("serial event thread"));
    m_context = new QObject;
    m_port = new QSerialPort;
    m_modem_poll = new QTimer;
    m_modem_poll->setInterval(modem_poll_ms);
    m_context->moveToThread(m_event_thread);
    m_port->moveToThread(m_event_thread);
    m_modem_poll->moveToThread(m_event_thread);
    connect(m_modem_poll, &QTimer::timeout, m_port, [this] { poll_modem_lines(); });
    m_event_thread->start();
}

class_channel_serial_linux::~class_channel_serial_linux()
{
    QSerialPort* port = m_port;
    QTimer* poll = m_modem_poll;
    m_port = nullptr;
    m_modem_poll = nullptr;
    auto teardown = [port, poll] {
        delete poll;
        if (port->isOpen())
            port->close();
        delete port;
    };
    if (QThread::currentThread() == m_event_thread) {
        // Deleted from a receiver on the event thread: it cannot wait for itself.
        teardown();
        m_context->deleteLater();
        m_event_thread->quit();
        connect(m_event_thread, &QThread::finished, m_event_thread, &QObject::deleteLater);
        return;
    }
    QMetaObject::invokeMethod(m_context, teardown, Qt::BlockingQueuedConnection);
    m_event_thread->quit();
    m_event_thread->wait();
    delete m_context;
    delete m_event_thread;
}

template <typename F>
void class_channel_serial_linux::run_on_event_thread(F&& f)
{
    if (QThread::currentThread() == m_event_thread)
        f();
    else
        QMetaObject::invokeMethod(m_context, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

int class_channel_serial_linux::start_com(QString port_name)
{
    QMutexLocker lock(&m_mutex);
    if (!m_port)
        return 0;
    bool opened = false;
    run_on_event_thread([&] {
        if (m_port->isOpen())
            m_port->close();
        m_dsr_seen = false;
        m_dropped = false;
        m_port->setPortName(port_name);
        if (!m_port->open(QIODevice::ReadWrite)) {
            qCDebug(devlink_log) << "class_channel_serial_linux::start_com open fail::" << port_name
                                 << m_port->errorString();
            return;
        }
        // A pseudo-terminal takes the line settings; it refuses modem-line requests,
        // which is not an error.
        m_port->setBaudRate(QSerialPort::Baud115200);
        m_port->setDataBits(QSerialPort::Data8);
        m_port->setParity(QSerialPort::NoParity);
        m_port->setStopBits(QSerialPort::OneStop);
        m_port->setFlowControl(QSerialPort::NoFlowControl);
        m_port->clearError();
        connect(m_port, &QSerialPort::readyRead, this, &class_channel::slot_read_received_data,
                Qt::DirectConnection);
        connect(m_port, &QSerialPort::errorOccurred, this, &class_channel_serial_linux::on_port_error,
                Qt::DirectConnection);
        ++m_opens;
        m_open = true;
        opened = true;
        poll_modem_lines();
    });
    return opened ? 1 : 0;
}

int class_channel_serial_linux::stop_com()
{
    if (!m_port)
        return 0;
    QMutexLocker lock(&m_mutex);
    run_on_event_thread([&] {
        m_open = false;
        m_modem_poll->stop();
        disconnect(m_port, nullptr, this, nullptr);
        if (m_port->isOpen())
            m_port->close();
    });
    return 1;
}

int class_channel_serial_linux::send_data(const QByteArray& data, int)
{
    if (!m_port || !m_open)
        return -1;
    // Queued, never waited for: the caller holds the router's lock while it writes,
    // and the event thread may need that lock to hand over a reply.
    QSerialPort* port = m_port;
    auto write = [this, port, data] {
        if (m_open && port->isOpen())
            port->write(data);
    };
    if (QThread::currentThread() == m_event_thread)
        write();
    else
        QMetaObject::invokeMethod(port, write, Qt::QueuedConnection);
    return data.size();
}

void class_channel_serial_linux::slot_read_received_data()
{
    if (!m_port || m_port->bytesAvailable() <= 0)
        return;
    const QByteArray bytes = m_port->readAll();
    if (!bytes.isEmpty())
        emit signal_data_received(bytes);
}

void class_channel_serial_linux::slot_device_changed(bool dsr)
{
    // A rising line is learnt elsewhere (the plug monitor).
    if (!dsr)
        emit signal_device_changed(false);
}

void class_channel_serial_linux::on_port_error(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
        line_dropped();
}

void class_channel_serial_linux::poll_modem_lines()
{
    if (!m_port || !m_port->isOpen() || m_dropped)
        return;
    const QSerialPort::PinoutSignals pins = m_port->pinoutSignals();
    if (m_port->error() != QSerialPort::NoError) {
        // No modem lines (a pseudo-terminal): only a hang-up tells of a drop.
        m_port->clearError();
        m_modem_poll->stop();
        return;
    }
    if (!m_modem_poll->isActive())
        m_modem_poll->start();
    const bool dsr = pins.testFlag(QSerialPort::DataSetReadySignal);
    if (dsr) {
        m_dsr_seen = true;
    } else if (m_dsr_seen) {
        m_dsr_seen = false;
        line_dropped();
    }
}

void class_channel_serial_linux::line_dropped()
{
    if (m_dropped)
        return;
    m_dropped = true;
    m_open = false;
    m_modem_poll->stop();
    // The port keeps reporting the hang-up until it is closed; close it once the
    // error handling that called us has returned.
    QSerialPort* port = m_port;
    const quint64 dropped_open = m_opens;
    QMetaObject::invokeMethod(
        port,
        [this, port, dropped_open] {
            if (m_opens == dropped_open && port->isOpen())
                port->close();
        },
        Qt::QueuedConnection);
    slot_device_changed(false);
}

#include "class_emulator_port.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

class_emulator_port::class_emulator_port(QObject* parent) : QObject(parent)
{
    m_clock.start();
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &class_emulator_port::pump);
}

class_emulator_port::~class_emulator_port()
{
    close();
}

bool class_emulator_port::open()
{
    close();
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        if (master >= 0)
            ::close(master);
        return false;
    }
    char name[128] = {};
    if (ptsname_r(master, name, sizeof name) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(master);
        return false;
    }
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(master);
        return false;
    }
    // Raw line from the start: no echo, no line editing, no CR/LF translation,
    // whatever the SDK does or has not yet done with its end.
    termios tio{};
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tcsetattr(slave, TCSANOW, &tio);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    m_master = master;
    m_slave = slave;
    m_slave_path = QString::fromLocal8Bit(name);
    m_read = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_read, &QSocketNotifier::activated, this, &class_emulator_port::on_readable);
    m_writable = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writable->setEnabled(false);
    connect(m_writable, &QSocketNotifier::activated, this, &class_emulator_port::pump);
    m_credit = 0;
    m_credit_at = m_clock.elapsed();
    return true;
}

void class_emulator_port::close()
{
    m_timer->stop();
    m_queue.clear();
    delete m_read;
    m_read = nullptr;
    delete m_writable;
    m_writable = nullptr;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = -1;
    m_slave = -1;
}

void class_emulator_port::on_readable()
{
    QByteArray bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, static_cast<int>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (!bytes.isEmpty())
        emit signal_received(bytes);
}

void class_emulator_port::write(const QByteArray& bytes, int delay_ms)
{
    if (m_master < 0 || bytes.isEmpty())
        return;
    const qint64 now = m_clock.elapsed();
    qint64 due = now + qMax(0, delay_ms);
    if (!m_queue.empty())
        due = qMax(due, m_queue.back().due_ms + qMax(0, delay_ms));
    m_queue.push_back({bytes, due});
    pump();
}

void class_emulator_port::write_now(const QByteArray& bytes)
{
    if (m_master < 0 || bytes.isEmpty())
        return;
    const qint64 now = m_clock.elapsed();
    auto at = m_queue.begin();
    while (at != m_queue.end() && at->due_ms <= now)
        ++at;
    m_queue.insert(at, {bytes, now});
    pump();
}

int class_emulator_port::queued() const
{
    int n = 0;
    for (const item& i : m_queue)
        n += i.bytes.size();
    return n;
}

void class_emulator_port::pump()
{
    if (m_writable)
        m_writable->setEnabled(false);
    while (m_master >= 0 && !m_queue.empty()) {
        item& head = m_queue.front();
        const qint64 now = m_clock.elapsed();
        if (head.due_ms > now) {
            m_timer->start(static_cast<int>(head.due_ms - now));
            return;
        }
        int allowed = head.bytes.size();
        if (m_pacing) {
            m_credit = qMin<double>(m_credit + (now - m_credit_at) * paced_bytes_per_second / 1000.0,
                                    paced_bytes_per_second / 50.0);
            m_credit_at = now;
            allowed = qMin(allowed, static_cast<int>(m_credit));
            if (allowed <= 0) {
                m_timer->start(2);
                return;
            }
        }
        const ssize_t n = ::write(m_master, head.bytes.constData(), static_cast<size_t>(allowed));
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                m_writable->setEnabled(true);
                return;
            }
            // The line is gone (closed elsewhere): nothing can be delivered.
            m_queue.clear();
            return;
        }
        if (m_pacing)
            m_credit -= static_cast<double>(n);
        if (n < head.bytes.size()) {
            head.bytes.remove(0, static_cast<int>(n));
            if (!m_pacing) {
                m_writable->setEnabled(true);
                return;
            }
            continue;
        }
        m_queue.pop_front();
    }
}

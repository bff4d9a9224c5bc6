/*
 * Carries bytes between the event loop and the master side of a pseudo-terminal. Incoming bytes
 * are drained and emitted as a signal; outgoing ones wait in a queue ordered by due time, which
 * pump() empties. Both write calls, the timer and the write notifier all end in pump(), which
 * either finishes the queue or arms whatever will call it again. The descriptors, notifiers and
 * queue live from open() to close(), while the timer and clock last as long as the object.
 */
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
    clock.start();
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &class_emulator_port::pump);
}

class_emulator_port::~class_emulator_port()
{
    // The timer is a child object that ~QObject deletes only after this body, so close() can still
    // stop it.
    close();
}

bool class_emulator_port::open()
{
    close();
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        // errno is read before the descriptor is closed, because close() may overwrite it.
        error_text = QString::fromLocal8Bit(std::strerror(errno));
        if (master >= 0)
            ::close(master);
        return false;
    }
    char name[128] = {};
    if (ptsname_r(master, name, sizeof name) != 0) {
        error_text = QString::fromLocal8Bit(std::strerror(errno));
        ::close(master);
        return false;
    }
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        error_text = QString::fromLocal8Bit(std::strerror(errno));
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
    // Non-blocking, because on_readable() reads until nothing is left and pump() writes as much as
    // fits; on a blocking descriptor either would stall the event loop.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    master_fd = master;
    slave_fd = slave;
    slave_name = QString::fromLocal8Bit(name);
    read = new QSocketNotifier(master_fd, QSocketNotifier::Read, this);
    connect(read, &QSocketNotifier::activated, this, &class_emulator_port::on_readable);
    writable = new QSocketNotifier(master_fd, QSocketNotifier::Write, this);
    writable->setEnabled(false);
    connect(writable, &QSocketNotifier::activated, this, &class_emulator_port::pump);
    credit = 0;
    credit_at = clock.elapsed();
    return true;
}

void class_emulator_port::close()
{
    // Bytes still queued are dropped, and the notifiers go before the descriptors they watch are
    // closed.
    timer->stop();
    queue.clear();
    delete read;
    read = nullptr;
    delete writable;
    writable = nullptr;
    if (master_fd >= 0)
        ::close(master_fd);
    if (slave_fd >= 0)
        ::close(slave_fd);
    master_fd = -1;
    slave_fd = -1;
}

void class_emulator_port::on_readable()
{
    QByteArray bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(master_fd, chunk, sizeof chunk);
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
    if (master_fd < 0 || bytes.isEmpty())
        return;
    const qint64 now = clock.elapsed();
    // The delay counts from now or from the last queued write, whichever is later. Three writes at
    // time 0 with a delay of 100 leave at 100, 200 and 300.
    qint64 due = now + qMax(0, delay_ms);
    if (!queue.empty())
        due = qMax(due, queue.back().due_ms + qMax(0, delay_ms));
    queue.push_back({bytes, due});
    pump();
}

void class_emulator_port::write_now(const QByteArray& bytes)
{
    if (master_fd < 0 || bytes.isEmpty())
        return;
    const qint64 now = clock.elapsed();
    // Skips the items already due, so a head that is partly written keeps its place and its
    // remaining bytes are not cut in two.
    auto at = queue.begin();
    while (at != queue.end() && at->due_ms <= now)
        ++at;
    queue.insert(at, {bytes, now});
    pump();
}

int class_emulator_port::queued() const
{
    int n = 0;
    for (const item& i : queue)
        n += i.bytes.size();
    return n;
}

void class_emulator_port::pump()
{
    // Switched off on each entry, since a terminal with room would keep firing the notifier even
    // with nothing to send.
    if (writable)
        writable->setEnabled(false);
    while (master_fd >= 0 && !queue.empty()) {
        item& head = queue.front();
        const qint64 now = clock.elapsed();
        if (head.due_ms > now) {
            timer->start(static_cast<int>(head.due_ms - now));
            return;
        }
        int allowed = head.bytes.size();
        if (paced) {
            // Credit grows by 11.52 bytes a millisecond and is capped at 230.4, or 20 ms worth, so
            // a long idle time does not turn into one large burst.
            credit = qMin<double>(credit + (now - credit_at) * paced_bytes_per_second / 1000.0,
                                  paced_bytes_per_second / 50.0);
            credit_at = now;
            allowed = qMin(allowed, static_cast<int>(credit));
            if (allowed <= 0) {
                timer->start(2);
                return;
            }
        }
        const ssize_t n = ::write(master_fd, head.bytes.constData(), static_cast<size_t>(allowed));
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                writable->setEnabled(true);
                return;
            }
            // The line is gone (closed elsewhere): nothing can be delivered.
            queue.clear();
            return;
        }
        if (paced)
            credit -= static_cast<double>(n);
        // Only part of the head left. With pacing the loop goes round again and waits on credit;
        // without it the terminal is full, so the notifier resumes the write.
        if (n < head.bytes.size()) {
            head.bytes.remove(0, static_cast<int>(n));
            if (!paced) {
                writable->setEnabled(true);
                return;
            }
            continue;
        }
        queue.pop_front();
    }
}

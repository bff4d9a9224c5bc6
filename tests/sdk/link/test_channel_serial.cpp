/*
 * Drives the serial channel through real pseudo-terminals, with no hardware: the test holds the
 * master end and the channel opens the slave by its path. Bytes written to the master come back as
 * signals, which a recorder stores under a mutex for the test to poll. Bytes sent through the
 * channel are read back from the master. Closing the master stands for the device going away. The
 * recorder has to be declared before the channel, so that it is destroyed after it.
 */
#include "class_channel_serial_linux.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// A bare pseudo-terminal pair; the test plays the device on the master side.
struct pty_pair
{
    int master = -1;
    QString slave;
    pty_pair()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // On failure the slave name stays empty, which is what the tests assert on before they go
        // further.
        if (master < 0 || grantpt(master) || unlockpt(master))
            return;
        char name[128];
        if (ptsname_r(master, name, sizeof name) == 0)
            slave = QString::fromLocal8Bit(name);
    }
    ~pty_pair() { close(); }
    void close()
    {
        if (master >= 0)
            ::close(master);
        // Makes a second close harmless: the destructor runs after an explicit close and must not
        // close a descriptor number that may have been reused.
        master = -1;
    }
    QByteArray read_for(int ms)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        // Without O_NONBLOCK a read on a silent line would block past the deadline. The loop runs
        // for the whole time even after data came, so surplus bytes are caught too.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        while (t.elapsed() < ms) {
            char buf[256];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0)
                got.append(buf, int(n));
            else
                QThread::msleep(2);
        }
        return got;
    }
};

// The lambdas are connected without a context object, so they run on whichever thread emits; hence
// the lock around both vectors.
struct recorder
{
    std::mutex m;
    std::vector<QByteArray> bursts;
    std::vector<bool> changes;
    void attach(class_channel& ch)
    {
        QObject::connect(&ch, &class_channel::signal_data_received, [this](const QByteArray& b) {
            std::lock_guard<std::mutex> l(m);
            bursts.push_back(b);
        });
        QObject::connect(&ch, &class_channel::signal_device_changed, [this](bool v) {
            std::lock_guard<std::mutex> l(m);
            changes.push_back(v);
        });
    }
    // The condition is called with m held, so it must not lock m itself. It is checked once more
    // after the deadline.
    template <typename F>
    bool wait_for(F done, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            {
                std::lock_guard<std::mutex> l(m);
                if (done())
                    return true;
            }
            QThread::msleep(2);
        }
        std::lock_guard<std::mutex> l(m);
        return done();
    }
};

} // namespace

TEST(channel_serial, a_port_that_does_not_open)
{
    class_channel_serial_linux ch;
    EXPECT_EQ(ch.send_data("x", 100), -1) << "nothing is open yet";
    EXPECT_EQ(ch.start_com("/dev/no-such-port"), 0);
    EXPECT_EQ(ch.send_data("x", 100), -1);
    EXPECT_EQ(ch.stop_com(), 1) << "closing a port that never opened still answers 1";
}

TEST(channel_serial, bursts_arrive_in_order_and_writes_come_from_any_thread)
{
    pty_pair pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    recorder rec; // outlives the channel, whose thread may still emit
    class_channel_serial_linux ch;
    rec.attach(ch);
    // A pseudo-terminal refuses the modem-line requests; that is not a failure.
    ASSERT_EQ(ch.start_com(pty.slave), 1);

    ASSERT_EQ(::write(pty.master, "abc", 3), 3);
    // Waiting for the first burst before writing the second keeps the two from being joined in one
    // read.
    ASSERT_TRUE(rec.wait_for([&] { return rec.bursts.size() == 1; }, 1000));
    ASSERT_EQ(::write(pty.master, "defg", 4), 4);
    ASSERT_TRUE(rec.wait_for([&] { return rec.bursts.size() == 2; }, 1000));
    EXPECT_EQ(rec.bursts[0], "abc");
    EXPECT_EQ(rec.bursts[1], "defg");

    // Raw line: bytes pass unchanged in both directions.
    const QByteArray binary = QByteArray::fromHex("4bc9010020a57e0d0a0300");
    std::atomic<int> written{0};
    QThread* writer = QThread::create([&] { written = ch.send_data(binary, 100); });
    writer->start();
    writer->wait();
    delete writer;
    EXPECT_EQ(written.load(), binary.size());
    // This is the first read from the master, so an echo of "abcdefg" would show up here, and
    // output processing that turns 0a into 0d 0a would make the 11 bytes 12.
    EXPECT_EQ(pty.read_for(200), binary);
    EXPECT_TRUE(rec.changes.empty());
    EXPECT_EQ(ch.stop_com(), 1);
}

TEST(channel_serial, hang_up_reports_the_line_drop_once)
{
    pty_pair pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    recorder rec; // outlives the channel, whose thread may still emit
    class_channel_serial_linux ch;
    rec.attach(ch);
    ASSERT_EQ(ch.start_com(pty.slave), 1);
    pty.close(); // the device end goes away
    ASSERT_TRUE(rec.wait_for([&] { return !rec.changes.empty(); }, 30000));
    QThread::msleep(100); // a second report would come within it
    std::lock_guard<std::mutex> l(rec.m);
    ASSERT_EQ(rec.changes.size(), 1u);
    EXPECT_FALSE(rec.changes[0]);
    EXPECT_EQ(ch.send_data("x", 100), -1) << "no writes after the drop";
}

TEST(channel_serial, a_rising_line_emits_nothing)
{
    recorder rec; // outlives the channel, whose thread may still emit
    class_channel_serial_linux ch;
    rec.attach(ch);
    // The slot is called directly with no port open, so the result can be checked without waiting.
    ch.slot_device_changed(true);
    ch.slot_device_changed(false);
    ASSERT_EQ(rec.changes.size(), 1u);
    EXPECT_FALSE(rec.changes[0]);
}

#pragma once

// Waiting in a test until something has happened.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace td_test {

// How long a test waits for what it needs before it fails: far above the
// normal time, so that a loaded machine (a build beside it, every core busy)
// fails no test; only a fault waits this long.
constexpr int wait_ms = 30000;

// Runs the event loop until done() holds or ms have passed; false on time-out.
inline bool pump_until(const std::function<bool()>& done, int ms = wait_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Waits without running the event loop, for what other threads do, until
// done() holds or ms have passed; false on time-out.
inline bool wait_until(const std::function<bool()>& done, int ms = wait_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(1);
    }
    return true;
}

// Runs the event loop for ms: only where the span itself is under test
// (nothing more arrives within it), never to let something happen.
inline void pump(int ms)
{
    pump_until([] { return false; }, ms);
}

} // namespace td_test

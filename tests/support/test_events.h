#pragma once

// Running the event loop in a test until something has happened.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace td_test {

// Runs the event loop until done() holds or ms have passed; false on time-out.
inline bool pump_until(const std::function<bool()>& done, int ms = 5000)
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

// Runs the event loop for ms, for what may still arrive.
inline void pump(int ms)
{
    pump_until([] { return false; }, ms);
}

} // namespace td_test

/*
 * Checks that starting class_sleep_thread and waiting for it holds the caller for at least the
 * given milliseconds.
 */
#include "class_sleep_thread.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(sleep_thread, pauses_the_waiting_caller_for_its_time)
{
    for (int ms : {0, 10, 120}) {
        class_sleep_thread t(ms);
        QElapsedTimer clock;
        clock.start();
        t.start();
        t.wait();
        EXPECT_GE(clock.elapsed(), ms) << ms;
        EXPECT_TRUE(t.isFinished());
    }
}

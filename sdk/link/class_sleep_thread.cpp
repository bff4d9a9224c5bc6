/*
 * Runs one sleep on a thread of its own and then finishes.
 */
#include "class_sleep_thread.h"

class_sleep_thread::class_sleep_thread(QObject* parent) : QThread(parent) {}

class_sleep_thread::class_sleep_thread(int milliseconds, QObject* parent)
    : QThread(parent), m_milliseconds(milliseconds)
{
}

void class_sleep_thread::run()
{
    // A negative value cast to unsigned would become a huge wait.
    QThread::msleep(static_cast<unsigned long>(m_milliseconds > 0 ? m_milliseconds : 0));
}

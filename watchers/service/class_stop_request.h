#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// The service's stop request: set once by the control handler, seen by every
// wait of the worker loops, which then end.
class class_stop_request
{
public:
    void set()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_set = true;
        }
        m_changed.notify_all();
    }
    bool is_set() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_set;
    }
    // Waits ms milliseconds or until the request is set; true when it is set.
    bool wait(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_set; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

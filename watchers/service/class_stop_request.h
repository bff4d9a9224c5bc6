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
            std::lock_guard<std::mutex> lock(mutex);
            requested = true;
        }
        changed.notify_all();
    }
    bool is_set() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return requested;
    }
    // Waits ms milliseconds or until the request is set; true when it is set.
    bool wait(int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return requested; });
    }

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool requested = false;
};

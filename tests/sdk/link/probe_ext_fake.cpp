// A stand-in for the plug monitor library: records how the SDK calls it and
// fires the registered callback when a test asks, from a thread of its own as
// the real library does.
#include <mutex>
#include <string>
#include <thread>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

typedef int (*callback_t)(bool);

std::mutex g_mutex;
callback_t g_callback = nullptr;
std::string g_calls;

void record(const char* what)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_calls.empty())
        g_calls += ',';
    g_calls += what;
}

} // namespace

FAKE_EXPORT int register_callback(callback_t callback)
{
    record(callback ? "register" : "register-null");
    std::lock_guard<std::mutex> lock(g_mutex);
    g_callback = callback;
    return 0;
}

FAKE_EXPORT int start_plug_sentinel()
{
    record("start");
    return 0;
}

FAKE_EXPORT int stop_plug_sentinel()
{
    record("stop");
    return 0;
}

// The calls so far, comma-separated, into buffer (size bytes with the zero).
FAKE_EXPORT void probe_fake_calls(char* buffer, int size)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string s = g_calls.substr(0, static_cast<size_t>(size > 0 ? size - 1 : 0));
    s.copy(buffer, s.size());
    buffer[s.size()] = '\0';
}

FAKE_EXPORT void probe_fake_reset()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
}

// Reports plug changes one after the other from another thread; -1 without a callback.
FAKE_EXPORT int probe_fake_fire(const bool* changes, int count)
{
    callback_t cb;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        cb = g_callback;
    }
    if (!cb)
        return -1;
    std::thread t([cb, changes, count] {
        for (int i = 0; i < count; ++i)
            cb(changes[i]);
    });
    t.join();
    return 0;
}

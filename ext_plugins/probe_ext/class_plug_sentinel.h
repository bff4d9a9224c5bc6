#pragma once

#include "class_port_folder.h"
#include "probe_ext.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

struct udev;
struct udev_monitor;

// Watches for plug changes on a thread of its own and reports each through the
// callback. Two sources:
// - udev: a serial port (tty) on USB appearing or going away;
// - the registration folder of the simulated device (TRAIL_DESK_PORT_REGISTRY,
//   else $XDG_RUNTIME_DIR/trail_desk/ports, else /tmp/trail_desk-<uid>/ports):
//   an entry file appearing or going away, looked at every 100 ms.
// A device brings several ports at once, so changes in one direction that follow
// each other within a short quiet window are reported as one.
class class_plug_sentinel
{
public:
    static class_plug_sentinel& instance();

    void set_callback(probe_ext_callback callback) { report_callback.store(callback); }
    bool start();
    void stop();
    bool running() const { return worker.joinable(); }

    static constexpr std::chrono::milliseconds folder_interval{100};
    static constexpr std::chrono::milliseconds quiet_window{250};

private:
    class_plug_sentinel() = default;
    ~class_plug_sentinel();
    void run();
    void open_udev();
    void close_udev();
    // A change seen now: held until the quiet window passes.
    void note(bool plugged_in, std::chrono::steady_clock::time_point now);
    void report_due(std::chrono::steady_clock::time_point now);
    void read_udev(std::chrono::steady_clock::time_point now);
    void look_at_folder(std::chrono::steady_clock::time_point now);

    std::mutex start_stop_mutex; // start and stop
    std::thread worker;
    std::atomic<probe_ext_callback> report_callback{nullptr};
    int stop_fd = -1;
    struct udev* udev_context = nullptr;
    struct udev_monitor* udev_watch = nullptr;
    std::string watched_folder;
    class_port_folder::entries known_entries;
    // The thread's own state.
    bool pending = false;
    bool pending_plugged_in = false;
    std::chrono::steady_clock::time_point pending_due;
};

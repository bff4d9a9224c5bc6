#include "class_plug_sentinel.h"

#include <libudev.h>

#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
using steady = std::chrono::steady_clock;
} // namespace

constexpr std::chrono::milliseconds class_plug_sentinel::folder_interval;
constexpr std::chrono::milliseconds class_plug_sentinel::quiet_window;

class_plug_sentinel& class_plug_sentinel::instance()
{
    static class_plug_sentinel sentinel;
    return sentinel;
}

class_plug_sentinel::~class_plug_sentinel()
{
    // Unloading the library with the thread still running would leave it in
    // unmapped code.
    stop();
}

bool class_plug_sentinel::start()
{
    std::lock_guard<std::mutex> lock(start_stop_mutex);
    if (worker.joinable())
        return true;
    stop_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop_fd < 0)
        return false;
    open_udev();
    watched_folder = class_port_folder::registry_dir();
    // What is registered already is no change.
    known_entries = class_port_folder::scan(watched_folder);
    pending = false;
    worker = std::thread([this] { run(); });
    return true;
}

void class_plug_sentinel::stop()
{
    std::lock_guard<std::mutex> lock(start_stop_mutex);
    if (!worker.joinable())
        return;
    const uint64_t one = 1;
    if (write(stop_fd, &one, sizeof one) != sizeof one) {
        // An eventfd write fails only when its counter is full, which still wakes the thread.
    }
    worker.join();
    close(stop_fd);
    stop_fd = -1;
    close_udev();
}

void class_plug_sentinel::open_udev()
{
    // Without udev (a container, no netlink) only the registration folder is watched.
    udev_context = udev_new();
    if (!udev_context)
        return;
    udev_watch = udev_monitor_new_from_netlink(udev_context, "udev");
    if (!udev_watch || udev_monitor_filter_add_match_subsystem_devtype(udev_watch, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(udev_watch) < 0) {
        close_udev();
    }
}

void class_plug_sentinel::close_udev()
{
    if (udev_watch)
        udev_monitor_unref(udev_watch);
    udev_watch = nullptr;
    if (udev_context)
        udev_unref(udev_context);
    udev_context = nullptr;
}

void class_plug_sentinel::note(bool plugged_in, steady::time_point now)
{
    if (pending && pending_plugged_in != plugged_in) {
        // A change the other way: the one held is over and goes out first.
        if (probe_ext_callback cb = report_callback.load())
            cb(pending_plugged_in);
    }
    pending = true;
    pending_plugged_in = plugged_in;
    pending_due = now + quiet_window;
}

void class_plug_sentinel::report_due(steady::time_point now)
{
    if (!pending || now < pending_due)
        return;
    pending = false;
    if (probe_ext_callback cb = report_callback.load())
        cb(pending_plugged_in);
}

void class_plug_sentinel::read_udev(steady::time_point now)
{
    while (udev_device* dev = udev_monitor_receive_device(udev_watch)) {
        const char* action = udev_device_get_action(dev);
        const char* devpath = udev_device_get_devpath(dev);
        // Only ports on USB: the devpath runs through the USB host controller.
        if (action && devpath && std::strstr(devpath, "/usb")) {
            if (std::strcmp(action, "add") == 0)
                note(true, now);
            else if (std::strcmp(action, "remove") == 0)
                note(false, now);
        }
        udev_device_unref(dev);
    }
}

void class_plug_sentinel::look_at_folder(steady::time_point now)
{
    class_port_folder::entries entries = class_port_folder::scan(watched_folder);
    class_port_folder::entries removed;
    class_port_folder::entries added;
    class_port_folder::diff(known_entries, entries, removed, added);
    known_entries.swap(entries);
    // A replug within one look shows both: it was out, and is back.
    if (!removed.empty())
        note(false, now);
    if (!added.empty())
        note(true, now);
}

void class_plug_sentinel::run()
{
    pollfd fds[2];
    fds[0] = {stop_fd, POLLIN, 0};
    const int udev_fd = udev_watch ? udev_monitor_get_fd(udev_watch) : -1;
    fds[1] = {udev_fd, POLLIN, 0};
    const nfds_t count = udev_fd >= 0 ? 2 : 1;
    steady::time_point next_look = steady::now() + folder_interval;
    for (;;) {
        steady::time_point now = steady::now();
        steady::time_point wake = next_look;
        if (pending && pending_due < wake)
            wake = pending_due;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count();
        const int r = poll(fds, count, wait > 0 ? static_cast<int>(wait) + 1 : 0);
        now = steady::now();
        if (r > 0 && (fds[0].revents & POLLIN))
            return;
        if (r > 0 && count > 1 && (fds[1].revents & POLLIN))
            read_udev(now);
        if (now >= next_look) {
            look_at_folder(now);
            next_look = now + folder_interval;
        }
        report_due(now);
    }
}

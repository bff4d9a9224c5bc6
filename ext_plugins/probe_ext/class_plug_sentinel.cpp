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
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable())
        return true;
    m_stop_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stop_fd < 0)
        return false;
    open_udev();
    m_registry_dir = class_port_folder::registry_dir();
    // What is registered already is no change.
    m_entries = class_port_folder::scan(m_registry_dir);
    m_pending = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void class_plug_sentinel::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_thread.joinable())
        return;
    const uint64_t one = 1;
    if (write(m_stop_fd, &one, sizeof one) != sizeof one) {
        // An eventfd write fails only when its counter is full, which still wakes the thread.
    }
    m_thread.join();
    close(m_stop_fd);
    m_stop_fd = -1;
    close_udev();
}

void class_plug_sentinel::open_udev()
{
    // Without udev (a container, no netlink) only the registration folder is watched.
    m_udev = udev_new();
    if (!m_udev)
        return;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
        close_udev();
    }
}

void class_plug_sentinel::close_udev()
{
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    m_monitor = nullptr;
    if (m_udev)
        udev_unref(m_udev);
    m_udev = nullptr;
}

void class_plug_sentinel::note(bool plugged_in, steady::time_point now)
{
    if (m_pending && m_pending_plugged_in != plugged_in) {
        // A change the other way: the one held is over and goes out first.
        if (probe_ext_callback cb = m_callback.load())
            cb(m_pending_plugged_in);
    }
    m_pending = true;
    m_pending_plugged_in = plugged_in;
    m_pending_due = now + quiet_window;
}

void class_plug_sentinel::report_due(steady::time_point now)
{
    if (!m_pending || now < m_pending_due)
        return;
    m_pending = false;
    if (probe_ext_callback cb = m_callback.load())
        cb(m_pending_plugged_in);
}

void class_plug_sentinel::read_udev(steady::time_point now)
{
    while (udev_device* dev = udev_monitor_receive_device(m_monitor)) {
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
    class_port_folder::entries entries = class_port_folder::scan(m_registry_dir);
    class_port_folder::entries removed;
    class_port_folder::entries added;
    class_port_folder::diff(m_entries, entries, removed, added);
    m_entries.swap(entries);
    // A replug within one look shows both: it was out, and is back.
    if (!removed.empty())
        note(false, now);
    if (!added.empty())
        note(true, now);
}

void class_plug_sentinel::run()
{
    pollfd fds[2];
    fds[0] = {m_stop_fd, POLLIN, 0};
    const int udev_fd = m_monitor ? udev_monitor_get_fd(m_monitor) : -1;
    fds[1] = {udev_fd, POLLIN, 0};
    const nfds_t count = udev_fd >= 0 ? 2 : 1;
    steady::time_point next_look = steady::now() + folder_interval;
    for (;;) {
        steady::time_point now = steady::now();
        steady::time_point wake = next_look;
        if (m_pending && m_pending_due < wake)
            wake = m_pending_due;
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

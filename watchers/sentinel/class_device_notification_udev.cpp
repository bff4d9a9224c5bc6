/*
 * Merges two sources of device changes into one stream of broadcasts: udev events, read when the
 * monitor's socket becomes readable, and the registration folder, compared with its last known
 * content at each timer tick. Both run on the event loop of the object's thread and call the same
 * handler. start sets the handler and the folder's baseline before either source can fire, and
 * stop shuts both down. The folder is watched even when udev cannot be used.
 */
#include "class_device_notification_udev.h"

#include "class_usb_devices_udev.h"

#include <QFile>
#include <QSocketNotifier>

#include <cstring>
#include <libudev.h>

constexpr int class_device_notification_udev::folder_interval_ms;

// An empty registry_dir stays empty until start puts the default folder in its place; later starts
// keep that folder.
class_device_notification_udev::class_device_notification_udev(const QString& registry_dir, QObject* parent)
    : QObject(parent), registry_dir(QFile::encodeName(registry_dir).toStdString())
{
    folder_timer.setInterval(folder_interval_ms);
    connect(&folder_timer, &QTimer::timeout, this, [this] { look_at_folder(); });
}

class_device_notification_udev::~class_device_notification_udev()
{
    stop();
}

class_port_folder::entries class_device_notification_udev::folder_entries() const
{
    // Only a folder that nobody else can fill, as the SDK reads it.
    class_port_folder::entries entries;
    // A folder that fails this test counts as empty, so entries known from an earlier look are
    // then reported as removed.
    if (!class_port_folder::is_private_folder(registry_dir))
        return entries;
    for (const auto& e : class_port_folder::scan(registry_dir)) {
        // The service's own subfolder is tested too: for the entry "abc/0" that is registry_dir +
        // "/abc".
        if (class_port_folder::is_private_folder(registry_dir + "/" + e.first.substr(0, e.first.find('/'))))
            entries.insert(e);
    }
    return entries;
}

bool class_device_notification_udev::start(handler on_change)
{
    // A second start first releases the monitor and notifier of the one before, which would
    // otherwise leak.
    stop();
    change_handler = std::move(on_change);
    if (registry_dir.empty())
        registry_dir = class_port_folder::registry_dir();
    // This baseline is what keeps entries already there from being reported as arrivals at the
    // first tick.
    present_entries = folder_entries();
    folder_timer.start();

    // Without udev events (no netlink, as in a container) only the folder is heard.
    udev = udev_new();
    if (udev)
        monitor = udev_monitor_new_from_netlink(udev, "udev");
    // The filters are set before receiving is enabled, so that no event of another subsystem gets
    // queued. If one step fails the monitor is given up whole.
    if (monitor && udev_monitor_filter_add_match_subsystem_devtype(monitor, "usb", "usb_device") >= 0 &&
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "block", nullptr) >= 0 &&
        udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) >= 0 &&
        udev_monitor_enable_receiving(monitor) >= 0) {
        notifier = new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { read_udev(); });
    } else if (monitor) {
        udev_monitor_unref(monitor);
        monitor = nullptr;
    }
    return true;
}

void class_device_notification_udev::stop()
{
    folder_timer.stop();
    // The notifier goes before the monitor, because releasing the monitor closes the descriptor
    // the notifier watches. Cleared pointers let stop run again, as it does from start and the
    // destructor.
    delete notifier;
    notifier = nullptr;
    if (monitor)
        udev_monitor_unref(monitor);
    monitor = nullptr;
    if (udev)
        udev_unref(udev);
    udev = nullptr;
}

void class_device_notification_udev::read_udev()
{
    // One activation can stand for several queued events, so the queue is read until it is empty.
    while (udev_device* dev = udev_monitor_receive_device(monitor)) {
        const char* action = udev_device_get_action(dev);
        const char* subsystem = udev_device_get_subsystem(dev);
        class_device_broadcast b;
        bool known = action && subsystem;
        // Other actions, such as "change" or "bind", are dropped; one plugging can raise several
        // of them beside its "add".
        if (known && std::strcmp(action, "add") == 0)
            b.event = class_device_broadcast::device_arrival;
        else if (known && std::strcmp(action, "remove") == 0)
            b.event = class_device_broadcast::device_remove_complete;
        else
            known = false;
        if (known) {
            if (std::strcmp(subsystem, "usb") == 0) {
                b.device_type = class_device_broadcast::type_device_interface;
                // A device that went cannot be read any more; a removal carries no name.
                if (b.event == class_device_broadcast::device_arrival) {
                    const QString id = class_usb_devices_udev::usb_instance_id(dev);
                    // A device without a usable vendor and product number yields no identifier,
                    // and its arrival is not passed on.
                    known = !id.isEmpty();
                    b.name = class_usb_devices_udev::interface_name(id);
                }
            } else {
                // The filters let only usb, block and tty through, so what is not block here is a
                // tty.
                b.device_type = std::strcmp(subsystem, "block") == 0 ? class_device_broadcast::type_volume
                                                                     : class_device_broadcast::type_port;
            }
        }
        // action and subsystem point into dev and end with it; b holds its own copy of the name,
        // so the handler can run afterwards.
        udev_device_unref(dev);
        if (known && change_handler)
            change_handler(b);
    }
}

// With {a/1, b/1} known and {b/1, c/1} found, the handler gets one removal without a name and then
// the arrival of c/1. An entry that comes and goes between two looks is not noticed.
void class_device_notification_udev::look_at_folder()
{
    class_port_folder::entries entries = folder_entries();
    class_port_folder::entries removed;
    class_port_folder::entries added;
    class_port_folder::diff(present_entries, entries, removed, added);
    // The new content becomes the baseline before the handler runs, so a look made from within the
    // handler does not report the same change again.
    present_entries.swap(entries);
    for (size_t i = 0; i < removed.size(); ++i) {
        class_device_broadcast b;
        b.event = class_device_broadcast::device_remove_complete;
        if (change_handler)
            change_handler(b);
    }
    for (const auto& e : added) {
        class_device_broadcast b;
        b.event = class_device_broadcast::device_arrival;
        b.name = class_usb_devices_udev::interface_name(
            class_usb_devices_udev::registry_instance_id(QFile::decodeName(e.first.c_str())));
        if (change_handler)
            change_handler(b);
    }
}

/*
 * Answers, from the service's ini, udev and a registration folder, whether the product is
 * installed and whether its driver has devices present. Both installation queries ask the ini's
 * own check first and use its program folder only after that passes. The device query splits a
 * location into a kind and a name, and goes on to count USB interfaces or to scan registered
 * identifiers. This class keeps no results between calls, so each question is worked out anew.
 */
#include "class_install_state_linux.h"

#include "class_port_folder.h"
#include "class_service_ini.h"
#include "class_usb_devices_udev.h"

#include <QFile>
#include <QFileInfo>

#include <libudev.h>

class_install_state_linux::class_install_state_linux(const class_service_ini& ini,
                                                     const QString& registry_dir)
    : ini(ini), registry_dir(registry_dir)
{
}

bool class_install_state_linux::is_app_installed() const
{
    if (!ini.installation_trusted())
        return false;
    const QString program = class_service_ini::program_path(
        ini.program_dir(),
        ini.GetConfigItemString(QStringLiteral("CONFIG"), QStringLiteral("APP_NAME"), QString()));
    // isFile is needed beside isExecutable because a directory normally carries the execute bit
    // too.
    const QFileInfo info(program);
    return !program.isEmpty() && info.isFile() && info.isExecutable();
}

bool class_install_state_linux::install_location(QString& folder) const
{
    if (!ini.installation_trusted())
        return false;
    folder = ini.program_dir();
    return !folder.isEmpty();
}

int class_install_state_linux::bound_interfaces(const QString& driver)
{
    udev* u = udev_new();
    if (!u)
        return 0;
    int count = 0;
    udev_enumerate* e = udev_enumerate_new(u);
    // The matches go in before the scan, which applies them. Interfaces are counted rather than
    // whole devices because Linux binds function drivers to interfaces.
    if (e && udev_enumerate_add_match_subsystem(e, "usb") >= 0 &&
        udev_enumerate_add_match_property(e, "DEVTYPE", "usb_interface") >= 0 &&
        udev_enumerate_scan_devices(e) >= 0) {
        const QByteArray name = driver.toUtf8();
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e))
        {
            // A device can go away between the scan and this lookup; it is then skipped and not
            // counted.
            udev_device* d = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
            if (!d)
                continue;
            // The name belongs to d, so it is compared before d is released; it is null while no
            // driver is bound.
            const char* bound = udev_device_get_driver(d);
            if (bound && name == bound)
                ++count;
            udev_device_unref(d);
        }
    }
    if (e)
        udev_enumerate_unref(e);
    udev_unref(u);
    return count;
}

bool class_install_state_linux::driver_devices_present(const QString& location) const
{
    // The first colon splits: in "sysfs:abc" it is at 5, giving "sysfs" and "abc". ":abc" and
    // "sysfs:" are refused because one half is empty.
    const int colon = location.indexOf(QLatin1Char(':'));
    if (colon <= 0 || colon == location.size() - 1)
        return false;
    const QString source = location.left(colon);
    const QString what = location.mid(colon + 1);
    if (source == QLatin1String("sysfs"))
        return bound_interfaces(what) > 0;
    if (source == QLatin1String("registry")) {
        const QString dir = registry_dir.isEmpty()
                                ? QFile::decodeName(class_port_folder::registry_dir().c_str())
                                : registry_dir;
        // "<SERVICE>\" begins the identifier of every device of the service.
        const QString prefix =
            class_usb_devices_udev::registry_instance_id(what + QStringLiteral("/x")).chopped(1);
        for (const QString& id : class_usb_devices_udev::registered_devices(dir)) {
            if (id.startsWith(prefix))
                return true;
        }
    }
    return false;
}

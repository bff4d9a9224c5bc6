/*
 * Lists the block devices of type disk through libudev and reads the size of one of them by name.
 * Both methods open a udev context of their own and release it before they return, so no handle is
 * kept between calls. The strings libudev hands out belong to its objects; text() copies them into
 * a QString, which is why the results outlive the unref calls.
 */
#include "class_cdrom_drives_udev.h"

#include <QStringList>

#include <algorithm>
#include <libudev.h>

namespace {

// libudev gives null for a property or attribute that is not there; it becomes an empty string
// here.
QString text(const char* s)
{
    return s ? QString::fromUtf8(s).trimmed() : QString();
}

bool is_drive_name(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

} // namespace

QList<class_cdrom_drives::drive> class_cdrom_drives_udev::drives() const
{
    QList<drive> found;
    udev* u = udev_new();
    if (!u)
        return found;
    udev_enumerate* e = udev_enumerate_new(u);
    if (e && udev_enumerate_add_match_subsystem(e, "block") >= 0 &&
        udev_enumerate_add_match_property(e, "DEVTYPE", "disk") >= 0 && udev_enumerate_scan_devices(e) >= 0) {
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e))
        {
            udev_device* d = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
            if (!d)
                continue;
            drive one;
            one.name = text(udev_device_get_sysname(d));
            one.devnode = text(udev_device_get_devnode(d));
            one.is_cdrom = text(udev_device_get_property_value(d, "ID_CDROM")) == QLatin1String("1") ||
                           one.name.startsWith(QLatin1String("sr"));
            QStringList parts;
            for (const char* key : {"ID_VENDOR", "ID_MODEL", "ID_SERIAL", "ID_FS_LABEL"})
                parts << text(udev_device_get_property_value(d, key));
            for (const char* attr : {"device/vendor", "device/model"})
                parts << text(udev_device_get_sysattr_value(d, attr));
            // Empty parts go first, so that a missing property leaves no double blank in the
            // joined identity.
            parts.removeAll(QString());
            one.identity = parts.join(QLatin1Char(' '));
            udev_device_unref(d);
            // A drive without a device node is left out, as nothing could open it.
            if (!one.devnode.isEmpty())
                found.append(one);
        }
    }
    // The list entries belong to the enumeration, so it is released only after the loop.
    if (e)
        udev_enumerate_unref(e);
    udev_unref(u);
    // Plain string order: sr10 comes before sr2.
    std::sort(found.begin(), found.end(), [](const drive& a, const drive& b) { return a.name < b.name; });
    return found;
}

qint64 class_cdrom_drives_udev::total_size(const QString& name) const
{
    if (!is_drive_name(name))
        return -1;
    udev* u = udev_new();
    if (!u)
        return -1;
    // Stays -1 unless the device exists and its size reads as a number; 1000 sectors give 512000.
    qint64 bytes = -1;
    udev_device* d = udev_device_new_from_subsystem_sysname(u, "block", name.toUtf8().constData());
    if (d) {
        // sysfs gives the size in 512-byte sectors whatever the drive's block size.
        bool ok = false;
        const qint64 sectors = text(udev_device_get_sysattr_value(d, "size")).toLongLong(&ok);
        if (ok && sectors >= 0)
            bytes = sectors * 512;
        udev_device_unref(d);
    }
    udev_unref(u);
    return bytes;
}

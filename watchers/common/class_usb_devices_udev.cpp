/*
 * Builds the list of present USB devices as instance identifiers from two sources. list() asks
 * udev for the devices of the usb subsystem and turns each into an identifier from its sysfs
 * attributes. It then adds the entries of a registry folder, whose names have the form
 * service/instance. Both sources pass their parts through token(), so that the separators inside
 * an identifier stay unambiguous. An empty string means "no identifier" throughout and is left out
 * of the result.
 */
#include "class_usb_devices_udev.h"

#include "class_port_folder.h"

#include <QFile>

#include <libudev.h>

namespace {

const char usb_device_interface_class[] = "{A5DCBF10-6530-11D2-901F-00C04FB951ED}";

bool is_hex4(const QString& s)
{
    if (s.size() != 4)
        return false;
    for (const QChar c : s) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// A part of an identifier: separators of identifiers and names ('\', '#', '/')
// and anything outside printable ASCII become '_'.
QString token(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const ushort u = c.unicode();
        // Blanks and commas are replaced as well: "a b,c" becomes "a_b_c".
        const bool plain = u > 0x20 && u < 0x7f && c != QLatin1Char('\\') && c != QLatin1Char('#') &&
                           c != QLatin1Char('/') && c != QLatin1Char(',');
        out.append(plain ? c : QLatin1Char('_'));
    }
    return out;
}

// True only for text that token() would leave unchanged, so an accepted serial number is used
// exactly as the device reports it.
bool is_token(const QString& s)
{
    return !s.isEmpty() && s.size() <= 126 && token(s) == s;
}

QString sysattr(udev_device* d, const char* name)
{
    const char* v = udev_device_get_sysattr_value(d, name);
    return v ? QString::fromUtf8(v).trimmed() : QString();
}

} // namespace

class_usb_devices_udev::class_usb_devices_udev(const QString& registry_dir) : registry_dir(registry_dir) {}

QString class_usb_devices_udev::usb_instance_id(const QString& vid, const QString& pid, const QString& serial,
                                                const QString& sysname)
{
    if (!is_hex4(vid) || !is_hex4(pid))
        return QString();
    // A serial number that would have to be altered is not used, since two different ones could
    // become equal. "AB 12" holds a blank, so the device at sysname "1-2" gets the instance "1-2".
    const QString instance = is_token(serial) ? serial : token(sysname);
    // One arg() call with all three parts replaces them in a single pass, so a "%1" inside a
    // serial number stays as it is.
    return QStringLiteral("USB\\VID_%1&PID_%2\\%3").arg(vid.toUpper(), pid.toUpper(), instance);
}

QString class_usb_devices_udev::usb_instance_id(udev_device* device)
{
    const char* type = udev_device_get_devtype(device);
    // The usb subsystem also holds the interfaces of each device, which have another devtype and
    // yield no identifier.
    if (!type || qstrcmp(type, "usb_device") != 0)
        return QString();
    const char* name = udev_device_get_sysname(device);
    return usb_instance_id(sysattr(device, "idVendor"), sysattr(device, "idProduct"),
                           sysattr(device, "serial"), QString::fromUtf8(name ? name : ""));
}

QString class_usb_devices_udev::registry_instance_id(const QString& entry)
{
    // Cut at the first slash, with text needed on both sides: "abc/x1" gives "ABC\x1", while "/x1"
    // and "abc/" give nothing. A later slash becomes '_'.
    const int slash = entry.indexOf(QLatin1Char('/'));
    if (slash <= 0 || slash == entry.size() - 1)
        return QString();
    return token(entry.left(slash)).toUpper() + QLatin1Char('\\') + token(entry.mid(slash + 1));
}

QString class_usb_devices_udev::interface_name(const QString& instance_id)
{
    QString name = instance_id;
    // With the instance X1, "USB\VID_12AB&PID_34CD\X1" turns into "\\?\USB#VID_12AB&PID_34CD#X1#"
    // followed by the interface class.
    name.replace(QLatin1Char('\\'), QLatin1Char('#'));
    return QStringLiteral("\\\\?\\") + name + QLatin1Char('#') + QLatin1String(usb_device_interface_class);
}

QStringList class_usb_devices_udev::registered_devices(const QString& registry_dir)
{
    QStringList ids;
    const std::string dir = QFile::encodeName(registry_dir).toStdString();
    if (dir.empty() || !class_port_folder::is_private_folder(dir))
        return ids;
    for (const auto& e : class_port_folder::scan(dir)) {
        // The part before the slash is the service's own folder, which must be private too, not
        // just the registry folder above it.
        const std::string service = dir + "/" + e.first.substr(0, e.first.find('/'));
        if (class_port_folder::is_private_folder(service))
            ids.append(registry_instance_id(QFile::decodeName(e.first.c_str())));
    }
    // Entries without a usable service/instance form came back empty and are dropped here.
    ids.removeAll(QString());
    return ids;
}

bool class_usb_devices_udev::list(QStringList& instance_ids) const
{
    instance_ids.clear();
    udev* u = udev_new();
    if (!u)
        return false;
    udev_enumerate* e = udev_enumerate_new(u);
    bool ok = e && udev_enumerate_add_match_subsystem(e, "usb") >= 0 &&
              udev_enumerate_add_match_property(e, "DEVTYPE", "usb_device") >= 0 &&
              udev_enumerate_scan_devices(e) >= 0;
    if (ok) {
        udev_list_entry* entry;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e))
        {
            udev_device* d = udev_device_new_from_syspath(u, udev_list_entry_get_name(entry));
            // A device can be unplugged between the scan and this call; it is skipped and the list
            // goes on.
            if (!d)
                continue;
            const QString id = usb_instance_id(d);
            if (!id.isEmpty())
                instance_ids.append(id);
            udev_device_unref(d);
        }
    }
    // The entry list belongs to the enumerator, so it is released only after the loop.
    if (e)
        udev_enumerate_unref(e);
    udev_unref(u);
    if (!ok)
        return false;
    // An empty registry_dir selects the default folder.
    const QString dir =
        registry_dir.isEmpty() ? QFile::decodeName(class_port_folder::registry_dir().c_str()) : registry_dir;
    // Reached only when udev answered; after a failure the caller's list is empty, as it was
    // cleared at the start.
    instance_ids += registered_devices(dir);
    return true;
}

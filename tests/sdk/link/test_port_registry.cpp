// The port registry that discovery walks: the sysfs source over a made-up sysfs
// tree, the registration folder, and the source named by a services_path.
#include "class_port_registry_folder.h"
#include "class_port_registry_linux.h"
#include "class_port_registry_sysfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes the parent folders first, so a caller can name a file deep in a tree that does not exist
// yet, and replaces a file already there. A failed open ends only this helper, not the test that
// called it. The fatal assertion needs a function returning void, which is why the constructor
// below leaves its writing to helpers.
void put(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(text);
}

// The target comes first and the new link second. QFile::link does not overwrite, so a path used
// twice in one tree fails the assertion.
void link(const QString& target, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
}

// A sysfs tree as the kernel lays it out for USB serial ports: usb-serial
// drivers put ttyUSBn/tty/ttyUSBn under the interface, cdc_acm tty/ttyACMn.
class fake_sysfs
{
public:
    // Builds three USB devices and two ports that are not on USB. The expected values in the tests
    // below are derived from these strings, so a change here has to be carried over to their
    // tables.
    fake_sysfs()
    {
        // These driver folders stay empty: the only tie between a port and its driver is the link
        // in the interface folder. No folder is made for ftdi_sio, which a test asks for as an
        // absent driver.
        for (const char* d : {"option", "qcserial", "cdc_acm"})
            QDir().mkpath(root() + "/bus/usb/drivers/" + d);
        const QString usb = root() + "/devices/pci0000:00/0000:00:14.0/usb1";
        device(usb + "/1-1", "Roamlet Q31");
        iface(usb + "/1-1/1-1:1.0", "option", "Roamlet Diagnostics", "ttyUSB0/tty/ttyUSB0");
        // Port 10 is created before port 2 and also sorts before it as text, so the expected order
        // 0, 2, 10 can only come from comparing the numbers.
        iface(usb + "/1-1/1-1:1.2", "option", "AT Interface", "ttyUSB10/tty/ttyUSB10");
        iface(usb + "/1-1/1-1:1.3", "option", "Data", "ttyUSB2/tty/ttyUSB2");
        device(usb + "/1-2", "ATLAS board");
        iface(usb + "/1-2/1-2:1.0", "cdc_acm", "CDC ACM", "tty/ttyACM0");
        device(usb + "/1-3", "Modem");
        // A null string leaves out the interface file altogether, for a device that gives its
        // interface no name.
        iface(usb + "/1-3/1-3:1.0", "qcserial", QByteArray(), "ttyUSB5/tty/ttyUSB5");
        // These two are linked in class/tty like the others but have no USB device above them, so
        // a registry that listed by class alone would wrongly name them.
        tty(root() + "/devices/virtual/tty/tty0");
        tty(root() + "/devices/pnp0/00:00/tty/ttyS0");
    }
    QString root() const { return temp_dir.path() + "/sys"; }

private:
    void device(const QString& dir, const QByteArray& product) { put(dir + "/product", product + "\n"); }
    // Lays out one interface with its driver link and its tty. The last part of tty_rel becomes
    // the port's name: "ttyUSB0/tty/ttyUSB0" gives ttyUSB0. The interface number is the same "00"
    // throughout, so no expected result may depend on it.
    void iface(const QString& dir, const char* driver, const QByteArray& interface_string,
               const QString& tty_rel)
    {
        put(dir + "/bInterfaceNumber", "00\n");
        if (!interface_string.isNull())
            put(dir + "/interface", interface_string + "\n");
        link(root() + "/bus/usb/drivers/" + driver, dir + "/driver");
        tty(dir + "/" + tty_rel);
    }
    // Puts the tty's own folder under its device and links it from class/tty under the same name,
    // so a lookup by name can follow the link and climb to the interface and the device.
    void tty(const QString& dir)
    {
        QDir().mkpath(dir);
        put(dir + "/dev", "188:0\n");
        link(dir, root() + "/class/tty/" + QFileInfo(dir).fileName());
    }
    // Removes the tree when it is destroyed, so this object has to outlive the queries of a
    // registry built on root().
    QTemporaryDir temp_dir;
};

} // namespace

TEST(port_registry_sysfs, ports_of_a_driver_with_names_from_their_strings)
{
    fake_sysfs sys;
    // The second argument is the folder put before a tty's name to form its port name.
    const class_port_registry_sysfs registry(sys.root(), "/dev");

    struct
    {
        const char* driver;
        QStringList ttys;
    } services[] = {
        {"option", {"ttyUSB0", "ttyUSB2", "ttyUSB10"}},
        {"qcserial", {"ttyUSB5"}},
        {"cdc_acm", {"ttyACM0"}},
        {"ftdi_sio", {}},
        {"", {}},
    };
    for (const auto& s : services)
        EXPECT_EQ(registry.get_service_instances(s.driver), s.ttys) << s.driver;

    // A friendly name is the product, "USB", the role, then "Port" and the tty in brackets. For
    // ttyUSB0, "Roamlet Q31" and the role Diagnostic, taken from "Roamlet Diagnostics", give the
    // first row. "Data" yields no role, so ttyUSB2 reads "Serial" instead.
    struct
    {
        const char* tty;
        const char* friendly_name;
        const char* port;
    } ports[] = {
        {"ttyUSB0", "Roamlet Q31 USB Diagnostic Port (ttyUSB0)", "/dev/ttyUSB0"},
        {"ttyUSB10", "Roamlet Q31 USB AT Port (ttyUSB10)", "/dev/ttyUSB10"},
        {"ttyUSB2", "Roamlet Q31 USB Serial Port (ttyUSB2)", "/dev/ttyUSB2"},
        // A product name holding "AT" would make every port of the board an AT probe.
        {"ttyACM0", "USB Serial Port (ttyACM0)", "/dev/ttyACM0"},
        {"ttyUSB5", "Modem USB Serial Port (ttyUSB5)", "/dev/ttyUSB5"},
        // Not on USB, not a tty, or not a plain name: nothing.
        {"tty0", "", ""},
        {"ttyS0", "", ""},
        {"ttyUSB99", "", ""},
        {"../class/tty/ttyUSB0", "", ""},
    };
    for (const auto& p : ports) {
        EXPECT_EQ(registry.get_friendly_name(p.tty), p.friendly_name) << p.tty;
        EXPECT_EQ(registry.get_port_name(p.tty), p.port) << p.tty;
    }

    // The interfaces of one USB device share its container; other devices have their own.
    const QString board = registry.get_container_id("ttyUSB0");
    // Checked first, since the comparisons that follow would also hold if every port answered an
    // empty container.
    EXPECT_FALSE(board.isEmpty());
    EXPECT_EQ(registry.get_container_id("ttyUSB10"), board);
    EXPECT_EQ(registry.get_container_id("ttyUSB2"), board);
    EXPECT_NE(registry.get_container_id("ttyACM0"), board);
    EXPECT_NE(registry.get_container_id("ttyUSB5"), registry.get_container_id("ttyACM0"));
    for (const char* none : {"tty0", "ttyS0", "ttyUSB99"})
        EXPECT_EQ(registry.get_container_id(none), "") << none;
}

// Case is ignored and a diagnostic match wins over AT, as in "diag port AT". AT counts only as a
// word of its own: the bracket and hyphen in "(AT-commands)" delimit it, while the letters inside
// "Data" and "Platform" do not count.
TEST(port_registry_sysfs, role_from_the_interface_string)
{
    struct
    {
        const char* interface_string;
        const char* role;
    } rows[] = {
        {"Roamlet Diagnostics", "Diagnostic"},
        {"DIAG", "Diagnostic"},
        {"diag port AT", "Diagnostic"},
        {"AT", "AT"},
        {"at port", "AT"},
        {"Modem (AT-commands)", "AT"},
        {"Data", ""},
        {"Platform", ""},
        {"NMEA", ""},
        {"", ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(class_port_registry_sysfs::role_of_interface(r.interface_string), r.role)
            << r.interface_string;
}

TEST(port_registry_sysfs, real_sysfs_lists_only_usb_ports)
{
    // Whatever this machine has: every port listed is one the registry can name.
    const class_port_registry_sysfs registry;
    // On a machine without such ports the inner loop has nothing to check and the test passes.
    for (const char* driver : {"option", "qcserial", "cdc_acm"}) {
        for (const QString& tty : registry.get_service_instances(driver)) {
            EXPECT_TRUE(registry.get_friendly_name(tty).endsWith(" (" + tty + ")")) << tty.toStdString();
            EXPECT_EQ(registry.get_port_name(tty), "/dev/" + tty);
        }
    }
}

TEST(port_registry_folder, entries_in_name_order)
{
    QTemporaryDir dir;
    const QString svc = dir.path() + "/roamlet_serial";
    // An entry is a file of key=value lines, and its id is the service folder and file name joined
    // by a slash.
    put(svc + "/emu-1-1-diag",
        "FriendlyName=Roamlet USB Diagnostic Port\nPortName=/dev/pts/7\nContainerID=emu-1-1\n");
    // Carriage returns, an unknown key and a different key order must not change what is read.
    put(svc + "/emu-1-1-at",
        "Other=1\r\nPortName=/dev/pts/9\r\nFriendlyName=Roamlet USB AT Port\r\nContainerID=emu-1-1\r\n");
    // Lines without a usable key are skipped, and a line is split at its first equals sign only,
    // so "FriendlyName=x=y" gives "x=y". The absent PortName and ContainerID read as empty.
    put(svc + "/emu-1-2-at", "garbage without equals\n=no key\nFriendlyName=x=y\n");
    // A name starting with a dot is not an entry, so a file still being written under such a name
    // stays out of the list.
    put(svc + "/.emu-1-3-at.tmp", "FriendlyName=half written\n");
    put(dir.path() + "/other/emu-9-1-diag", "FriendlyName=Other\nPortName=/dev/pts/1\n");
    QDir().mkpath(svc + "/subfolder");
    // Sets the mode outright because new folders follow the process's umask, and a folder that its
    // group or others can write is refused.
    QFile::setPermissions(svc, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const class_port_registry_folder registry(dir.path());
    EXPECT_EQ(registry.get_service_instances("roamlet_serial"),
              QStringList(
                  {"roamlet_serial/emu-1-1-at", "roamlet_serial/emu-1-1-diag", "roamlet_serial/emu-1-2-at"}));
    EXPECT_EQ(registry.get_friendly_name("roamlet_serial/emu-1-1-diag"), "Roamlet USB Diagnostic Port");
    EXPECT_EQ(registry.get_port_name("roamlet_serial/emu-1-1-diag"), "/dev/pts/7");
    EXPECT_EQ(registry.get_friendly_name("roamlet_serial/emu-1-1-at"), "Roamlet USB AT Port");
    EXPECT_EQ(registry.get_port_name("roamlet_serial/emu-1-1-at"), "/dev/pts/9");
    EXPECT_EQ(registry.get_friendly_name("roamlet_serial/emu-1-2-at"), "x=y");
    EXPECT_EQ(registry.get_port_name("roamlet_serial/emu-1-2-at"), "");
    EXPECT_EQ(registry.get_container_id("roamlet_serial/emu-1-1-diag"), "emu-1-1");
    EXPECT_EQ(registry.get_container_id("roamlet_serial/emu-1-1-at"), "emu-1-1");
    EXPECT_EQ(registry.get_container_id("roamlet_serial/emu-1-2-at"), "");

    // Names that would leave the folder, or are not entries.
    for (const char* bad : {"..", ".", "", "roamlet_serial/..", "../roamlet_serial", "a/b/c"})
        EXPECT_TRUE(registry.get_service_instances(bad).isEmpty()) << bad;
    // The first name resolves to a real entry with a PortName of /dev/pts/1, so an empty answer
    // shows that the name itself was refused.
    for (const char* bad : {"roamlet_serial/../other/emu-9-1-diag", "roamlet_serial/.emu-1-3-at.tmp",
                            "roamlet_serial", "/etc/passwd", "missing/emu-1-1-at"})
        EXPECT_EQ(registry.get_port_name(bad), "") << bad;
    // An empty base folder and one that does not exist both give an empty list.
    EXPECT_TRUE(class_port_registry_folder("").get_service_instances("roamlet_serial").isEmpty());
    EXPECT_TRUE(
        class_port_registry_folder(dir.path() + "/none").get_service_instances("roamlet_serial").isEmpty());
}

TEST(port_registry_folder, refuses_what_another_user_can_write)
{
    QTemporaryDir dir;
    const QString svc = dir.path() + "/roamlet_serial";
    put(svc + "/emu-1-1-diag", "FriendlyName=Roamlet USB Diagnostic Port\nPortName=/dev/pts/7\n");
    // The PortName after the long line is well formed, so only the entry's size can explain the
    // empty answer. The entry is still listed: size matters on reading, not on listing.
    put(svc + "/emu-1-1-big", "FriendlyName=" + QByteArray(5000, 'x') + "\nPortName=/dev/pts/8\n");
    const class_port_registry_folder registry(dir.path());
    ASSERT_EQ(registry.get_service_instances("roamlet_serial").size(), 2);
    EXPECT_EQ(registry.get_port_name("roamlet_serial/emu-1-1-big"), "") << "an entry is two short lines";

    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Write access for group or others, on either the service folder or the base folder above it,
    // is enough to refuse both listing and reading.
    for (const QString& folder : {svc, dir.path()}) {
        QFile::setPermissions(folder, own | QFile::WriteGroup | QFile::ReadGroup | QFile::ExeGroup);
        EXPECT_TRUE(registry.get_service_instances("roamlet_serial").isEmpty()) << folder.toStdString();
        EXPECT_EQ(registry.get_port_name("roamlet_serial/emu-1-1-diag"), "");
        QFile::setPermissions(folder, own | QFile::WriteOther | QFile::ReadOther | QFile::ExeOther);
        EXPECT_TRUE(registry.get_service_instances("roamlet_serial").isEmpty()) << folder.toStdString();
        // Restored before the next round, otherwise the service folder's mode would still cause
        // the refusal when the base folder is under test.
        QFile::setPermissions(folder, own);
    }
    // The same registry object answers again, so permissions are looked at on each query and not
    // remembered from an earlier one.
    EXPECT_EQ(registry.get_port_name("roamlet_serial/emu-1-1-diag"), "/dev/pts/7");

    // A symbolic link in place of the folder is not followed.
    QTemporaryDir other;
    // The target was accepted just above, so the link alone accounts for the empty list.
    ASSERT_TRUE(QFile::link(dir.path(), other.path() + "/ports"));
    EXPECT_TRUE(class_port_registry_folder(other.path() + "/ports")
                    .get_service_instances("roamlet_serial")
                    .isEmpty());
}

// The program's own variable is taken as it stands, then the runtime folder with
// "/trail_desk/ports" added, then a folder under /tmp that carries the user id.
TEST(port_registry_folder, default_folder)
{
    // The environment belongs to the whole process, so both values are put back at the end. The
    // checks between are non-fatal, since an early return would skip that.
    const QByteArray saved_own = qgetenv("TRAIL_DESK_PORT_REGISTRY");
    const QByteArray saved_runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TRAIL_DESK_PORT_REGISTRY", "/somewhere/ports");
    EXPECT_EQ(class_port_registry_folder::default_dir(), "/somewhere/ports");
    qunsetenv("TRAIL_DESK_PORT_REGISTRY");
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(class_port_registry_folder::default_dir(), "/run/user/1000/trail_desk/ports");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(class_port_registry_folder::default_dir(), QString("/tmp/trail_desk-%1/ports").arg(getuid()));
    // A null value means the variable was not set before, and it is already unset here, so there
    // is nothing to restore.
    if (!saved_own.isNull())
        qputenv("TRAIL_DESK_PORT_REGISTRY", saved_own);
    if (!saved_runtime.isNull())
        qputenv("XDG_RUNTIME_DIR", saved_runtime);
}

// The text before the colon picks the source and the rest is passed to it. Instances and
// containers come back with the same prefix, so an instance can be used directly in the next query
// and containers of the two sources cannot be confused.
TEST(port_registry_linux, services_path_names_the_source)
{
    fake_sysfs sys;
    QTemporaryDir folder;
    put(folder.path() + "/roamlet_serial/emu-1-1-diag",
        "FriendlyName=Roamlet USB Diagnostic Port\nPortName=/dev/pts/7\nContainerID=emu-1-1\n");
    const class_port_registry_linux registry(sys.root(), folder.path());
    EXPECT_EQ(registry.get_container_id("registry:roamlet_serial/emu-1-1-diag"), "registry:emu-1-1");
    EXPECT_TRUE(registry.get_container_id("sysfs:ttyUSB0").startsWith("sysfs:"));
    // The tty exists in the tree, but without a prefix no source is asked.
    EXPECT_EQ(registry.get_container_id("ttyUSB0"), "");

    EXPECT_EQ(registry.get_service_instances("sysfs:qcserial"), QStringList({"sysfs:ttyUSB5"}));
    EXPECT_EQ(registry.get_friendly_name("sysfs:ttyUSB0"), "Roamlet Q31 USB Diagnostic Port (ttyUSB0)");
    EXPECT_EQ(registry.get_port_name("sysfs:ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(registry.get_service_instances("registry:roamlet_serial"),
              QStringList({"registry:roamlet_serial/emu-1-1-diag"}));
    EXPECT_EQ(registry.get_friendly_name("registry:roamlet_serial/emu-1-1-diag"),
              "Roamlet USB Diagnostic Port");
    // A port name carries no prefix, as it is the path of the device itself.
    EXPECT_EQ(registry.get_port_name("registry:roamlet_serial/emu-1-1-diag"), "/dev/pts/7");

    // The prefix is matched with its case, and a prefix with nothing after it lists nothing.
    for (const char* other : {"HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\qcserial", "qcserial",
                              "SYSFS:qcserial", "", "registry:", "sysfs:"})
        EXPECT_TRUE(registry.get_service_instances(other).isEmpty()) << other;
    EXPECT_EQ(registry.get_port_name("ttyUSB0"), "");
    // This names a service and not one of its entries, so it has no friendly name.
    EXPECT_EQ(registry.get_friendly_name("registry:roamlet_serial"), "");
}

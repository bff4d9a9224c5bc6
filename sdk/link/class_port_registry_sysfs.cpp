/*
 * Maps the ttys of a USB serial driver to port names, friendly names and containers by reading
 * sysfs afresh on each call. Every lookup starts at interface_of_tty, which climbs from the tty's
 * real device folder to its USB interface folder; an empty answer there means no such tty or not
 * on USB, and the public lookups then answer empty too. From the interface folder the driver link,
 * the interface string and the parent device folder are read. Only the two root paths are kept
 * between calls.
 */
#include "class_port_registry_sysfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Interface and product strings are short; a longer file is not a string attribute.
constexpr qint64 attribute_limit = 256;
// Levels between a tty and its USB interface: tty/ttyACM0 or ttyUSB0/tty/ttyUSB0.
constexpr int max_levels_up = 4;

// An attribute that cannot be opened reads as an empty string, so callers treat it like a blank
// one. A file longer than the limit is cut there, not refused.
QString read_attribute(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // sysfs ends an attribute with a newline; without trimmed() it would land in the middle of a
    // friendly name.
    return QString::fromUtf8(f.read(attribute_limit)).trimmed();
}

// The name becomes one component of a sysfs path. The pattern has no slash, and "." and "..",
// which the pattern alone would accept, are ruled out by name.
bool is_plain_name(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.:-]+$"));
    return name != QLatin1String(".") && name != QLatin1String("..") && plain.match(name).hasMatch();
}

// ttyUSB2 before ttyUSB10.
bool tty_less(const QString& a, const QString& b)
{
    // The lazy prefix leaves the whole run of trailing digits to the second group: ttyUSB10 splits
    // into "ttyUSB" and "10".
    static const QRegularExpression tail(QStringLiteral("^(.*?)(\\d+)$"));
    const QRegularExpressionMatch ma = tail.match(a);
    const QRegularExpressionMatch mb = tail.match(b);
    if (ma.hasMatch() && mb.hasMatch() && ma.captured(1) == mb.captured(1)) {
        const QString na = ma.captured(2);
        const QString nb = mb.captured(2);
        // With equal prefixes the shorter number is the smaller one, so "2" comes before "10"
        // without a conversion that could overflow. Equal lengths compare digit by digit as text.
        if (na.size() != nb.size())
            return na.size() < nb.size();
        return na < nb;
    }
    // Different prefixes, or a name without a number, fall back to plain text order: ttyACM5
    // before ttyUSB0.
    return a < b;
}

} // namespace

class_port_registry_sysfs::class_port_registry_sysfs(const QString& sys_root, const QString& dev_root)
    : m_sys_root(sys_root), m_dev_root(dev_root)
{
}

QString class_port_registry_sysfs::role_of_interface(const QString& interface_string)
{
    // "at" counts only when no letter touches it: "AT Port" and "AT2" match, "Data" does not.
    static const QRegularExpression at_word(QStringLiteral("(^|[^a-z])at([^a-z]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Tested first, so a string holding both words, such as "Diag AT", is Diagnostic.
    if (interface_string.contains(QLatin1String("diag"), Qt::CaseInsensitive))
        return QStringLiteral("Diagnostic");
    if (at_word.match(interface_string).hasMatch())
        return QStringLiteral("AT");
    return QString();
}

QString class_port_registry_sysfs::interface_of_tty(const QString& tty) const
{
    if (!is_plain_name(tty))
        return QString();
    // The class entry is a link; canonicalFilePath() follows it into the device tree, where the
    // parents are real devices, and is empty when the tty does not exist.
    QString path = QFileInfo(m_sys_root + QStringLiteral("/class/tty/") + tty).canonicalFilePath();
    if (path.isEmpty())
        return QString();
    // The last component is cut before each test. For .../1-1:1.2/ttyUSB2/tty/ttyUSB2 the third
    // cut reaches 1-1:1.2, which holds bInterfaceNumber; for .../1-1:1.0/tty/ttyACM0 the second
    // does.
    for (int level = 0; level < max_levels_up; ++level) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            break;
        path.truncate(slash);
        if (QFileInfo::exists(path + QStringLiteral("/bInterfaceNumber")))
            return path;
    }
    return QString();
}

QString class_port_registry_sysfs::driver_of_interface(const QString& interface_dir) const
{
    const QFileInfo link(interface_dir + QStringLiteral("/driver"));
    // An interface with no driver bound has no such link and gives an empty name.
    if (!link.isSymLink())
        return QString();
    // The link points at the driver's folder, whose last component is the driver name:
    // .../drivers/option gives "option".
    return QFileInfo(link.symLinkTarget()).fileName();
}

QStringList class_port_registry_sysfs::get_service_instances(const QString& driver) const
{
    QStringList ttys;
    // An empty driver would equal the empty answer of driver_of_interface and so match interfaces
    // without a driver.
    if (driver.isEmpty())
        return ttys;
    const QStringList names = QDir(m_sys_root + QStringLiteral("/class/tty"))
                                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString iface = interface_of_tty(name);
        // The folder also lists ttys that are not on USB, such as consoles; their empty interface
        // drops them here.
        if (!iface.isEmpty() && driver_of_interface(iface) == driver)
            ttys.append(name);
    }
    std::sort(ttys.begin(), ttys.end(), tty_less);
    return ttys;
}

QString class_port_registry_sysfs::get_friendly_name(const QString& tty) const
{
    const QString iface = interface_of_tty(tty);
    if (iface.isEmpty())
        return QString();
    const QString role = role_of_interface(read_attribute(iface + QStringLiteral("/interface")));
    QString product = read_attribute(QFileInfo(iface).path() + QStringLiteral("/product"));
    // These are the case-sensitive words by which class_port_role reads a friendly name: "SATA
    // Bridge" would pass for an AT port and is dropped, "Data Modem" stays.
    if (product.contains(QLatin1String("Diagnostic")) || product.contains(QLatin1String("AT")))
        product.clear();
    QString name = product.isEmpty() ? QString() : product + QLatin1Char(' ');
    // The product is joined outside arg(), so a percent sign in it is never taken for a place
    // marker. Product "Modem", role AT and ttyUSB2 give "Modem USB AT Port (ttyUSB2)".
    name += QStringLiteral("USB %1 Port (%2)").arg(role.isEmpty() ? QStringLiteral("Serial") : role, tty);
    return name;
}

// The path is only composed, not tested under m_dev_root; what is tested is that the tty still
// sits on a USB interface.
QString class_port_registry_sysfs::get_port_name(const QString& tty) const
{
    if (interface_of_tty(tty).isEmpty())
        return QString();
    return m_dev_root + QLatin1Char('/') + tty;
}

QString class_port_registry_sysfs::get_container_id(const QString& tty) const
{
    const QString iface = interface_of_tty(tty);
    return iface.isEmpty() ? QString() : QFileInfo(iface).path();
}

/*
 * Answers port queries from a tree of small text files, going back to the disk on each call.
 * Listing a service turns its file names into ids, and each getter splits such an id again, reads
 * the whole entry and picks one key from it. Only the root path is kept between calls, so two
 * getters called for the same id can see different contents if the file changes in between.
 */
#include "class_port_registry_folder.h"

#include "class_port_folder.h"
#include "devlink_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace {

// An entry holds two short lines; anything longer is not one.
constexpr qint64 entry_limit = 4096;

// Refusing a slash and a leading dot also rules out "..", so a name stays one level below its
// parent folder.
bool is_entry_name(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'));
}

} // namespace

class_port_registry_folder::class_port_registry_folder(const QString& dir) : m_dir(dir) {}

QString class_port_registry_folder::default_dir()
{
    return QFile::decodeName(class_port_folder::registry_dir().c_str());
}

bool class_port_registry_folder::is_private_folder(const QString& path)
{
    return class_port_folder::is_private_folder(QFile::encodeName(path).toStdString());
}

QStringList class_port_registry_folder::get_service_instances(const QString& service) const
{
    QStringList ids;
    if (!is_entry_name(service) || m_dir.isEmpty())
        return ids;
    const QString folder = m_dir + QLatin1Char('/') + service;
    // A service without a folder simply has no ports, so it returns before the log line, which is
    // kept for folders that are refused.
    if (!QFileInfo::exists(folder))
        return ids;
    if (!is_private_folder(m_dir) || !is_private_folder(folder)) {
        qCDebug(devlink_log) << "class_port_registry_folder: not read, another user can write it::" << folder;
        return ids;
    }
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        if (is_entry_name(name))
            ids.append(service + QLatin1Char('/') + name);
    }
    return ids;
}

QHash<QString, QString> class_port_registry_folder::read_entry(const QString& instance_id) const
{
    QHash<QString, QString> values;
    // "modem/port0" splits into "modem" and "port0"; "modem/a/b" leaves "a/b", which is_entry_name
    // rejects.
    const int slash = instance_id.indexOf(QLatin1Char('/'));
    if (slash < 0 || m_dir.isEmpty())
        return values;
    const QString service = instance_id.left(slash);
    const QString instance = instance_id.mid(slash + 1);
    if (!is_entry_name(service) || !is_entry_name(instance))
        return values;
    const QString folder = m_dir + QLatin1Char('/') + service;
    // Checked here as well, because an id can arrive without a listing before it.
    if (!is_private_folder(m_dir) || !is_private_folder(folder))
        return values;
    QFile f(folder + QLatin1Char('/') + instance);
    if (!f.open(QIODevice::ReadOnly))
        return values;
    // The extra byte tells a full entry from an oversized one: 4096 bytes pass, 4097 reject the
    // entry whole instead of cutting it.
    const QByteArray text = f.read(entry_limit + 1);
    if (text.size() > entry_limit)
        return values;
    for (const QByteArray& line : text.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = QString::fromUtf8(line.left(eq)).trimmed();
        // The first line of a key wins, even when its value is empty.
        if (!values.contains(key))
            values.insert(key, QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
    return values;
}

QString class_port_registry_folder::get_friendly_name(const QString& instance_id) const
{
    return read_entry(instance_id).value(QStringLiteral("FriendlyName"));
}

QString class_port_registry_folder::get_port_name(const QString& instance_id) const
{
    return read_entry(instance_id).value(QStringLiteral("PortName"));
}

QString class_port_registry_folder::get_container_id(const QString& instance_id) const
{
    return read_entry(instance_id).value(QStringLiteral("ContainerID"));
}

/*
 * Routes each port query to one of two sources, chosen by the prefix of the path or id. The prefix
 * is cut off before the source sees the text and put back on the ids that come out, so a listed id
 * can go straight into the getters. Source objects are built for each call; only the two root
 * paths are kept here. Text with neither prefix gets an empty answer.
 */
#include "class_port_registry_linux.h"

#include "class_port_registry_folder.h"
#include "class_port_registry_sysfs.h"
#include "devlink_log.h"

namespace {

const QLatin1String sysfs_prefix("sysfs:");
const QLatin1String folder_prefix("registry:");

} // namespace

class_port_registry_linux::class_port_registry_linux(const QString& sys_root, const QString& folder)
    : m_sys_root(sys_root), m_folder(folder)
{
}

// Writes rest only when a prefix matches: "registry:modem/port0" gives SOURCE_FOLDER and
// "modem/port0". The match is case-sensitive.
class_port_registry_linux::SOURCE class_port_registry_linux::source_of(const QString& path, QString& rest)
{
    if (path.startsWith(sysfs_prefix)) {
        rest = path.mid(sysfs_prefix.size());
        return SOURCE_SYSFS;
    }
    if (path.startsWith(folder_prefix)) {
        rest = path.mid(folder_prefix.size());
        return SOURCE_FOLDER;
    }
    return SOURCE_NONE;
}

QString class_port_registry_linux::folder() const
{
    // An empty m_folder stands for the default folder, which is asked for at each query and not
    // fixed at construction.
    return m_folder.isEmpty() ? class_port_registry_folder::default_dir() : m_folder;
}

QStringList class_port_registry_linux::get_service_instances(const QString& services_path) const
{
    QString rest;
    QStringList ids;
    switch (source_of(services_path, rest)) {
    case SOURCE_SYSFS:
        ids = class_port_registry_sysfs(m_sys_root).get_service_instances(rest);
        for (QString& id : ids)
            id.prepend(sysfs_prefix);
        break;
    case SOURCE_FOLDER:
        ids = class_port_registry_folder(folder()).get_service_instances(rest);
        // Turns "modem/port0" into "registry:modem/port0"; without the prefix the getters would
        // find no source for the id.
        for (QString& id : ids)
            id.prepend(folder_prefix);
        break;
    case SOURCE_NONE:
        // Logged only when listing; the getters answer an unknown prefix with empty text and no
        // message.
        qCDebug(devlink_log) << "class_port_registry_linux: services_path names no source::" << services_path;
        break;
    }
    return ids;
}

QString class_port_registry_linux::get_friendly_name(const QString& instance_id) const
{
    QString rest;
    switch (source_of(instance_id, rest)) {
    case SOURCE_SYSFS:
        return class_port_registry_sysfs(m_sys_root).get_friendly_name(rest);
    case SOURCE_FOLDER:
        return class_port_registry_folder(folder()).get_friendly_name(rest);
    case SOURCE_NONE:
        break;
    }
    return QString();
}

QString class_port_registry_linux::get_port_name(const QString& instance_id) const
{
    QString rest;
    switch (source_of(instance_id, rest)) {
    case SOURCE_SYSFS:
        return class_port_registry_sysfs(m_sys_root).get_port_name(rest);
    case SOURCE_FOLDER:
        return class_port_registry_folder(folder()).get_port_name(rest);
    case SOURCE_NONE:
        break;
    }
    return QString();
}

QString class_port_registry_linux::get_container_id(const QString& instance_id) const
{
    // Prefixed like the instance ids, so that the two sources never share one.
    QString rest;
    QString id;
    switch (source_of(instance_id, rest)) {
    case SOURCE_SYSFS:
        id = class_port_registry_sysfs(m_sys_root).get_container_id(rest);
        // An empty id stays empty: a bare "sysfs:" would make all ports of unknown devices look
        // like parts of one device.
        return id.isEmpty() ? id : sysfs_prefix + id;
    case SOURCE_FOLDER:
        id = class_port_registry_folder(folder()).get_container_id(rest);
        return id.isEmpty() ? id : folder_prefix + id;
    case SOURCE_NONE:
        break;
    }
    return QString();
}

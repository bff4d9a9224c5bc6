/*
 * Publishes the simulated ports as small text files that the SDK finds by folder and name. add()
 * prepares the folders, writes the whole entry under a temporary name and renames it into place,
 * so a reader sees the old entry or the new one but not half of one. remove() deletes only the
 * entry and leaves its folder.
 */
#include "class_emulator_registry.h"

#include "class_port_folder.h"

#include <QDir>
#include <QFile>

#include <cstdio>

QString class_emulator_registry::default_dir()
{
    // The same folder the SDK's port registry reads.
    return QFile::decodeName(class_port_folder::registry_dir().c_str());
}

QString class_emulator_registry::entry_path(const QString& service, const QString& instance) const
{
    return root + QLatin1Char('/') + service + QLatin1Char('/') + instance;
}

bool class_emulator_registry::add(const QString& service, const QString& instance,
                                  const QString& friendly_name, const QString& port_name,
                                  const QString& container_id, QString* error)
{
    const QString folder = root + QLatin1Char('/') + service;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    // The SDK reads only folders that no other user can write.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString target = entry_path(service, instance);
    // The temporary file sits in the target's own folder, so the rename stays within one file
    // system. For instance "b" it is ".b.tmp", which then becomes "b".
    const QString temp = folder + QStringLiteral("/.") + instance + QStringLiteral(".tmp");
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(temp);
        return false;
    }
    QByteArray text = "FriendlyName=" + friendly_name.toUtf8() + "\nPortName=" + port_name.toUtf8() + "\n";
    if (!container_id.isEmpty())
        text += "ContainerID=" + container_id.toUtf8() + "\n";
    // flush() brings a failed write, such as on a full disk, to light here; close() returns
    // nothing that could be checked.
    const bool written = f.write(text) == text.size() && f.flush();
    f.close();
    if (!written ||
        std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        // No half-written temporary file stays behind, and an earlier entry under the target name
        // is left as it was.
        QFile::remove(temp);
        if (error)
            *error = QStringLiteral("cannot write %1").arg(target);
        return false;
    }
    return true;
}

void class_emulator_registry::remove(const QString& service, const QString& instance)
{
    QFile::remove(entry_path(service, instance));
}

#pragma once

#include "class_port_registry.h"

#include <QHash>

// Ports registered as files in a folder, the way the simulated device registers
// its own: <folder>/<service>/<instance>, one text file per port with
// "FriendlyName=" and "PortName=" lines and, for the ports of one device, the
// same "ContainerID=" (UTF-8; other keys ignored). A service's
// instances are its files in name order; names that begin with a dot are not
// entries. Instance ids are "<service>/<instance>".
//
// The folder must belong to this user and be writable by nobody else, as must
// each service folder: entries decide which device paths discovery opens and
// writes to, so a folder that another user can fill is not read.
class DEVLINK_EXPORT class_port_registry_folder : public class_port_registry
{
public:
    explicit class_port_registry_folder(const QString& dir);

    // $TRAIL_DESK_PORT_REGISTRY when set, else $XDG_RUNTIME_DIR/trail_desk/ports,
    // else /tmp/trail_desk-<uid>/ports: where the simulated device registers.
    static QString default_dir();

    QString dir() const { return m_dir; }
    QStringList get_service_instances(const QString& service) const override;
    QString get_friendly_name(const QString& instance_id) const override;
    QString get_port_name(const QString& instance_id) const override;
    QString get_container_id(const QString& instance_id) const override;

    // Whether a folder is one this user alone can write.
    static bool is_private_folder(const QString& path);

private:
    QHash<QString, QString> read_entry(const QString& instance_id) const;

    QString m_dir;
};

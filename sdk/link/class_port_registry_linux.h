#pragma once

#include "class_port_registry.h"

// The port registry of this system on Linux. A services_path names its source
// and, after a colon, what that source reads:
//   "sysfs:<driver>"     the USB serial ports of a Linux driver (class_port_registry_sysfs)
//   "registry:<service>" the ports registered in the registration folder
//                        (class_port_registry_folder), where the simulated device registers
// Instance ids carry the same prefix. Any other services_path names no instances.
class DEVLINK_EXPORT class_port_registry_linux : public class_port_registry
{
public:
    // sys_root: where sysfs is mounted; folder: the registration folder, empty for
    // class_port_registry_folder::default_dir() at each lookup.
    explicit class_port_registry_linux(const QString& sys_root = QStringLiteral("/sys"),
                                       const QString& folder = QString());

    QStringList get_service_instances(const QString& services_path) const override;
    QString get_friendly_name(const QString& instance_id) const override;
    QString get_port_name(const QString& instance_id) const override;
    QString get_container_id(const QString& instance_id) const override;

private:
    enum SOURCE
    {
        SOURCE_NONE,
        SOURCE_SYSFS,
        SOURCE_FOLDER
    };
    static SOURCE source_of(const QString& path, QString& rest);
    QString folder() const;

    QString m_sys_root;
    QString m_folder;
};

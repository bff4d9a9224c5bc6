#pragma once

#include "class_port_registry.h"

#include <QMap>
#include <QPair>

// A registry held in memory: services with their instance ids, instances with
// their friendly name, port name and container (the device behind the port).
class class_port_registry_fake : public class_port_registry
{
public:
    void add_instance(const QString& id, const QString& friendly_name, const QString& port_name,
                      const QString& container = QString())
    {
        instance_names.insert(id, qMakePair(friendly_name, port_name));
        container_ids.insert(id, container);
    }
    void add_service(const QString& services_path, const QStringList& ids)
    {
        service_ids.insert(services_path, ids);
    }

    QStringList get_service_instances(const QString& services_path) const override
    {
        return service_ids.value(services_path);
    }
    QString get_friendly_name(const QString& id) const override { return instance_names.value(id).first; }
    QString get_port_name(const QString& id) const override { return instance_names.value(id).second; }
    QString get_container_id(const QString& id) const override { return container_ids.value(id); }

private:
    QMap<QString, QStringList> service_ids;
    QMap<QString, QPair<QString, QString>> instance_names;
    QMap<QString, QString> container_ids;
};

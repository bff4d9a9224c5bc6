#pragma once

#include "devlink_export.h"

#include <QString>
#include <QStringList>

// What discovery reads of the device registry: the device instances a driver
// service drives, and for each instance its friendly name and its port name.
// Sources answer an empty list or an empty text for what they do not know.
class DEVLINK_EXPORT class_port_registry
{
public:
    virtual ~class_port_registry();

    // The instance ids of the service, in registry order.
    virtual QStringList get_service_instances(const QString& services_path) const = 0;
    // "FriendlyName" of the instance: holds "Diagnostic" for a diagnostic port and
    // "AT" for an AT port.
    virtual QString get_friendly_name(const QString& instance_id) const = 0;
    // "PortName" of the instance: the device path the port opens with.
    virtual QString get_port_name(const QString& instance_id) const = 0;
    // The device the port belongs to ("ContainerID"): the same text for the
    // diagnostic and AT ports of one device; empty when the source cannot tell.
    virtual QString get_container_id(const QString& instance_id) const;
};

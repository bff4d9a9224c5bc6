#pragma once

#include "devlink_export.h"

#include <QString>

// Which port of the device a serial port is, as the port registry names it (its
// friendly name holds "Diagnostic" or "AT"), looked up through the driver services
// of a serial configuration the way discovery walks them. Discovery lists a device
// whose ports the registry does not group once per port that reports it; a program
// that starts a device by itself picks the entry on the diagnostic port with this.
class DEVLINK_EXPORT class_port_role
{
public:
    enum ROLE
    {
        ROLE_UNKNOWN = 0,
        ROLE_DIAGNOSTIC = 1,
        ROLE_AT = 2
    };

    static ROLE of_port(const QString& serial_config_file, const QString& port_name);
};

#pragma once

#include <QString>

// What the monitor reads of the system's records of the product's
// installation and of the devices its driver serves.
class class_install_state
{
public:
    virtual ~class_install_state() = default;
    // Whether the product is installed.
    virtual bool is_app_installed() const = 0;
    // The installation folder; false when it is not known.
    virtual bool install_location(QString& folder) const = 0;
    // Whether devices served by the driver that location names are present.
    virtual bool driver_devices_present(const QString& location) const = 0;
};

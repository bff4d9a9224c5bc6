#pragma once

#include "class_install_state.h"

class class_service_ini;

// The installation is the service's own program folder: the product counts as
// installed while that folder's Service.ini can be trusted and the desktop
// program it names (CONFIG/APP_NAME) is an executable file there.
//
// A driver location names, as serial_config.xml does, where devices of the
// device's driver are seen: "sysfs:<driver>", USB interfaces bound to that
// Linux driver, or "registry:<service>", ports registered under that service
// in the registration folder where the simulated device registers.
class class_install_state_linux : public class_install_state
{
public:
    // registry_dir: the registration folder; empty for its default.
    explicit class_install_state_linux(const class_service_ini& ini, const QString& registry_dir = QString());

    bool is_app_installed() const override;
    bool install_location(QString& folder) const override;
    bool driver_devices_present(const QString& location) const override;

    // USB interfaces bound to a driver, counted through udev.
    static int bound_interfaces(const QString& driver);

private:
    const class_service_ini& ini;
    QString registry_dir;
};

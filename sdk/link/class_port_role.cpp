/*
 * Derives a port's role from the words in its friendly name, which it looks up through a default
 * Linux port registry on each call.
 */
#include "class_port_role.h"

#include "class_bl_device_manager_base.h"
#include "class_port_registry_linux.h"

class_port_role::ROLE class_port_role::of_port(const QString& serial_config_file, const QString& port_name)
{
    const QString friendly_name = class_bl_device_manager_base::get_port_friendly_name(
        serial_config_file, class_port_registry_linux(), port_name);
    // The same test as the walk's: "Diagnostic" wins over "AT".
    if (friendly_name.contains(QLatin1String("Diagnostic")))
        return ROLE_DIAGNOSTIC;
    if (friendly_name.contains(QLatin1String("AT")))
        return ROLE_AT;
    // An empty friendly name ends here too.
    return ROLE_UNKNOWN;
}

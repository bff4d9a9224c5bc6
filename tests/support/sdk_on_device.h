#pragma once

// The SDK on the simulated device, started as the connection panel starts it:
// the device's registry folder named before any facade is made (the port
// registry and the plug monitor read it then), the shipped serial and device
// configuration, and the device's diagnostic port as discovery lists it.
// Header only: the tests that use it link devlink and td_test_emulator.
#include "class_bl_interface.h"
#include "emulator_fixture.h"

#include <QFile>
#include <QList>

#include <memory>

namespace td_test {

// Every facade made after this looks for devices in emu's registry folder.
inline void use_registry_of(const emulator_fixture& emu)
{
    qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(emu.registry_dir()));
}

// A facade that finds emu (and only the devices of its registry folder).
inline std::unique_ptr<class_bl_interface> make_sdk_for(const emulator_fixture& emu)
{
    use_registry_of(emu);
    return std::make_unique<class_bl_interface>();
}

// The configuration files of config_dir (a program folder's config/ or the
// source tree's): serial_config.xml and dev.xml.
inline void configure_sdk(class_bl_interface& sdk, const QString& config_dir)
{
    sdk.set_serial_config_file(config_dir + QStringLiteral("/serial_config.xml"));
    sdk.set_support_device_list_config_file(config_dir + QStringLiteral("/dev.xml"));
}

// Searches, and starts the SDK on emu's diagnostic port as the search listed it
// (device: that row, or an empty one when it was not listed). config_dir, when
// given, is read first; empty keeps the facade's configuration, as a start
// again after a replug does. Returns startup's status.
inline int start_sdk_on(class_bl_interface& sdk, emulator_fixture& emu, class_device_property& device,
                        const QString& config_dir = QString())
{
    if (!config_dir.isEmpty())
        configure_sdk(sdk, config_dir);
    QList<class_device_property> found;
    sdk.get_devices_list(found);
    device = class_device_property();
    for (const class_device_property& d : found)
        if (d.device_address == emu.diag_port())
            device = d;
    return sdk.startup(device);
}

} // namespace td_test

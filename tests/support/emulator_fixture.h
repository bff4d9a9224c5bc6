#pragma once

#include "class_emulator_device.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace td_test {

// The simulated device for one test, on its own thread, with its own registry
// folder so that tests running side by side never see each other's devices.
// Unpaced unless asked, so that tests stay fast.
class emulator_fixture
{
public:
    explicit emulator_fixture(const QString& state = QStringLiteral("demo"), bool pacing = false);
    ~emulator_fixture();

    // Empty when the device started; else why it did not.
    QString error() const { return error_text; }
    bool ok() const { return error_text.isEmpty(); }

    class_emulator_device& device() { return *emulated_device; }
    QString diag_port() { return emulated_device->diag_port(); }
    QString at_port() { return emulated_device->at_port(); }
    QString registry_dir() const { return registry_folder.path(); }

private:
    QTemporaryDir registry_folder;
    std::unique_ptr<class_emulator_device> emulated_device;
    QString error_text;
};

// The fixture states of the simulated device, as the build lays them out (the
// committed tools/device_emulator/fixtures and the logs generated for "used").
QString emulator_fixture_root();

} // namespace td_test

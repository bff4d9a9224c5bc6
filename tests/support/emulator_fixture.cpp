/*
 * Runs a simulated device against a temporary registry folder from construction to destruction.
 */
#include "emulator_fixture.h"

#include "test_paths.h"

namespace td_test {

QString emulator_fixture_root()
{
    return QStringLiteral(TD_EMULATOR_FIXTURES);
}

emulator_fixture::emulator_fixture(const QString& state, bool pacing)
{
    class_emulator_options options;
    options.fixture_root = emulator_fixture_root();
    options.state = state;
    options.registry_dir = registry_folder.path();
    options.pacing = pacing;
    emulated_device = std::make_unique<class_emulator_device>(options);
    // Without a folder the device is never started; ok() then reports false through error_text.
    if (!registry_folder.isValid())
        error_text = QStringLiteral("no temporary registry folder");
    else
        emulated_device->start(&error_text);
}

emulator_fixture::~emulator_fixture()
{
    emulated_device->stop();
}

} // namespace td_test

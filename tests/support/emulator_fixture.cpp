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
    options.registry_dir = m_registry.path();
    options.pacing = pacing;
    m_device = std::make_unique<class_emulator_device>(options);
    if (!m_registry.isValid())
        m_error = QStringLiteral("no temporary registry folder");
    else
        m_device->start(&m_error);
}

emulator_fixture::~emulator_fixture()
{
    m_device->stop();
}

} // namespace td_test

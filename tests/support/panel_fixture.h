#pragma once

// What the end-to-end tests of a panel share: a program folder of the test's
// own (the shipped config/, the built resource/), the simulated device
// registered where the SDK looks for it, and a facade made after that. Link
// td_test_panels and td_test_emulator.
#include "class_bl_interface.h"
#include "debug_capture.h"
#include "emulator_fixture.h"
#include "program_fixture.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace td_test {

class panel_fixture : public td_test::program_fixture
{
protected:
    void TearDown() override
    {
        sdk.reset();
        for (auto& d : extra_devices)
            d->stop();
        extra_devices.clear();
        emulators.clear();
        td_test::program_fixture::TearDown();
    }

    // The simulated device in state (a fixture folder), and the SDK made after
    // it so that it looks in the device's registry folder.
    // with_sdk false: the program under test makes its own.
    td_test::emulator_fixture& start_device(const QString& state = QStringLiteral("demo"),
                                            bool with_sdk = true)
    {
        emulators.push_back(std::make_unique<td_test::emulator_fixture>(state));
        td_test::emulator_fixture& emu = *emulators.back();
        EXPECT_TRUE(emu.ok()) << emu.error().toStdString();
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(emu.registry_dir()));
        if (with_sdk)
            make_sdk();
        return emu;
    }
    // One more simulated device in the registry folder of the first one, so that
    // a search finds both.
    class_emulator_device& add_device(const QString& state = QStringLiteral("first_use"))
    {
        class_emulator_options options;
        options.fixture_root = td_test::emulator_fixture_root();
        options.state = state;
        options.registry_dir = emulators.front()->registry_dir();
        extra_devices.push_back(std::make_unique<class_emulator_device>(options));
        QString error;
        EXPECT_TRUE(extra_devices.back()->start(&error)) << error.toStdString();
        return *extra_devices.back();
    }
    // An SDK that finds no device at all.
    void start_without_device()
    {
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(empty_registry.path()));
        make_sdk();
    }
    void make_sdk()
    {
        if (!sdk)
            sdk = std::make_unique<class_bl_interface>();
    }

    QTemporaryDir empty_registry;
    std::vector<std::unique_ptr<td_test::emulator_fixture>> emulators;
    std::vector<std::unique_ptr<class_emulator_device>> extra_devices;
    std::unique_ptr<class_bl_interface> sdk;
};

} // namespace td_test

#pragma once

// What the facade tests share: the simulated device, registered where the shipped
// serial configuration finds it, and a facade that knows the shipped configuration.
#include "class_bl_interface.h"
#include "emulator_fixture.h"
#include "sdk_on_device.h"
#include "test_bytes.h"
#include "test_events.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace facade_test {

using td_test::hex;
using td_test::pump;
using td_test::pump_until;

class fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        sdk = td_test::make_sdk_for(emu);
        td_test::configure_sdk(*sdk, td_test::dist_dir() + "/config");
    }

    void TearDown() override
    {
        if (sdk)
            sdk->shutdown();
        sdk.reset();
    }

    // The simulated device's diagnostic port as discovery finds it.
    class_device_property diag_device(int protocol_set = 200)
    {
        class_device_property d;
        d.device_model_name = QStringLiteral("RL-Q31");
        d.device_display_name = QStringLiteral("Roamlet Q31");
        d.device_state = 0;
        d.device_address = emu.diag_port();
        d.protocol_set = protocol_set;
        return d;
    }

    class_device_property at_device(int protocol_set = 400)
    {
        class_device_property d = diag_device(protocol_set);
        d.device_address = emu.at_port();
        return d;
    }

    // Requests the device has seen whose packet begins with these bytes.
    size_t seen(const char* prefix_hex)
    {
        const QByteArray prefix = hex(prefix_hex);
        size_t n = 0;
        for (const auto& r : emu.device().requests())
            n += r.packet.startsWith(prefix) ? 1 : 0;
        return n;
    }

    // Pulls the device out and waits until the facade has heard of it.
    void unplug_and_wait()
    {
        std::atomic<bool> dropped{false};
        auto c = QObject::connect(sdk.get(), &class_bl_interface::signal_device_changed,
                                  [&](bool present) { dropped = dropped || !present; });
        emu.device().unplug();
        ASSERT_TRUE(pump_until([&] { return dropped.load(); }));
        QObject::disconnect(c);
    }

    td_test::emulator_fixture emu;
    std::unique_ptr<class_bl_interface> sdk;
};

} // namespace facade_test

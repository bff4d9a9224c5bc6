#pragma once

// The viewer over the simulated device in its "used" state: the SDK started on the
// device's port, the viewer opened with the SDK as its facade (nothing listed until a
// login).
#include "class_bl_interface.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "sdk_on_device.h"
#include "viewer_fixture.h"

namespace viewer_test {

class device_fixture : public fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        emu = std::make_unique<td_test::emulator_fixture>(QStringLiteral("used"));
        ASSERT_TRUE(emu->ok()) << emu->error().toStdString();
        sdk = td_test::make_sdk_for(*emu);
        ASSERT_EQ(
            td_test::start_sdk_on(*sdk, *emu, device, td_test::source_dir() + QStringLiteral("/config")),
            NORVIK_OK);
    }

    void TearDown() override
    {
        viewer.reset();
        viewer_model::get_instance()->set_bl_interface(nullptr);
        sdk.reset();
        emu.reset();
        fixture::TearDown();
    }

    void open_device_viewer()
    {
        logs_expected = false;
        viewer = std::make_unique<class_widget_viewer_main>(sdk.get(), nullptr);
        calls = std::make_unique<QSignalSpy>(view(), &gps_view::signal_call_script_fun);
        viewer->resize(1100, 640);
        viewer->init_viewer();
        viewer->show();
        ASSERT_TRUE(td_test::pump_until([&]() { return viewer->is_page_ready(); }, 15000));
    }

    int device_rows() const
    {
        int n = 0;
        for (const position_item& item : viewer_model::get_instance()->get_items())
            n += item.on_device;
        return n;
    }

    std::unique_ptr<td_test::emulator_fixture> emu;
    std::unique_ptr<class_bl_interface> sdk;
    class_device_property device;
};

} // namespace viewer_test

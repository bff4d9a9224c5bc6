// The facade's plug signals with the plug monitor library in this program's own
// folder (ext_plugins/libprobe_ext.so beside the test, as beside trail_desk), for
// the simulated device pulled out and plugged in again: the removal reaches the
// panels at once, the plug-in only after its pause.
#include "class_bl_device_manager_base.h"
#include "facade_fixture.h"

#include <QFileInfo>

using namespace facade_test;

namespace {

struct plug_event
{
    USB_DEVICE_PLUG_STATUS status;
    qint64 at_ms;
};

class bl_interface_plug : public fixture
{
};

} // namespace

TEST_F(bl_interface_plug, removal_at_once_and_plug_in_after_its_pause)
{
    ASSERT_TRUE(QFileInfo::exists(class_bl_device_manager_base::probe_library_path()));
    QElapsedTimer clock;
    clock.start();
    std::vector<plug_event> events;
    QObject::connect(sdk.get(), &class_bl_interface::signal_device_plug_changed,
                     [&](USB_DEVICE_PLUG_STATUS s) {
                         events.push_back({s, clock.elapsed()});
                     });
    // The library noted what is registered when the SDK started it (in its
    // constructor), so the pull from here on is a change.

    const qint64 pulled = clock.elapsed();
    emu.device().unplug();
    ASSERT_TRUE(pump_until([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].status, usb_device_removed);
    const qint64 removal_delay = events[0].at_ms - pulled;

    const qint64 plugged = clock.elapsed();
    ASSERT_TRUE(emu.device().replug());
    ASSERT_TRUE(pump_until([&] { return events.size() >= 2; }, 4000));
    EXPECT_EQ(events[1].status, usb_device_plugged_in);
    const qint64 plug_delay = events[1].at_ms - plugged;

    // The library waits for a quiet moment before it reports either change; only
    // the plug-in waits 1000 ms more.
    EXPECT_LT(removal_delay, 1000);
    EXPECT_GE(plug_delay, 1000);
    pump(500); // longer than the library's quiet moment: a second report would come in it
    EXPECT_EQ(events.size(), 2u) << "one report per change";
}

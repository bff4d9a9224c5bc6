// The firmware update through the facade of protocol set 200: the version check
// answered by a new-version indication, the download with its progress, and the
// low-battery notice, each arriving as the facade's signal directly on the serial
// event thread.
#include "facade_fixture.h"
#include "norvik_error.h"

#include <QMutex>
#include <QThread>

#include <utility>

using namespace facade_test;

namespace {

// Starts the SDK on the simulated device's diagnostic port and records three of its signals. The
// slots fill the lists on the thread that emits, while the test thread waits in wait_for; the
// mutex stands between the two.
class advanced_facade : public fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
        // Must be set before the first signal arrives, because note_thread compares against it.
        gui = QThread::currentThread();
        // A direct connection runs the lambda on the emitting thread. An automatic one could queue
        // it to the receiver's thread, and note_thread would then no longer see where the signal
        // was raised.
        QObject::connect(
            sdk.get(), &class_bl_interface::signal_new_version_initiative, sdk.get(),
            [this](class_fota_new_version v) {
                QMutexLocker l(&mutex);
                versions.push_back(v);
                note_thread();
            },
            Qt::DirectConnection);
        QObject::connect(
            sdk.get(), &class_bl_interface::signal_download_progress_initiative, sdk.get(),
            [this](int state, int percent) {
                QMutexLocker l(&mutex);
                progress.emplace_back(state, percent);
                note_thread();
            },
            Qt::DirectConnection);
        QObject::connect(
            sdk.get(), &class_bl_interface::signal_low_battery_initiative, sdk.get(),
            [this] {
                QMutexLocker l(&mutex);
                ++low_battery;
                note_thread();
            },
            Qt::DirectConnection);
    }

    // Once false it stays false, so a single signal on the test's own thread is enough to fail the
    // check at the end. It starts as true and so proves something only after a signal has arrived.
    // The slots call it with the mutex held.
    void note_thread() { on_serial_thread = on_serial_thread && QThread::currentThread() != gui; }

    template <typename F>
    bool wait_for(F done, int ms = 2000)
    {
        // The mutex is taken for each look and released in between, so the slots can record
        // meanwhile. The condition must not lock it again, since a QMutex is not recursive by
        // default.
        return pump_until(
            [&] {
                QMutexLocker l(&mutex);
                return done();
            },
            ms);
    }

    QThread* gui = nullptr;
    QMutex mutex;
    std::vector<class_fota_new_version> versions;
    // Pairs of state and percent in the order of arrival.
    std::vector<std::pair<int, int>> progress;
    int low_battery = 0;
    bool on_serial_thread = true;
};

using steps = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(advanced_facade, a_check_then_a_download_reports_every_step)
{
    char downloading = 9;
    ASSERT_EQ(sdk->advance_setting_fota_get_is_downloading(downloading), NORVIK_OK);
    EXPECT_EQ(downloading, 0);
    char answer = 9;
    // The call returns with the device's immediate answer; the version and its description follow
    // separately as a signal, so the test has to wait for them.
    ASSERT_EQ(sdk->advance_setting_fota_get_new_version(answer), NORVIK_OK);
    ASSERT_TRUE(wait_for([&] { return versions.size() == 1; }));
    EXPECT_EQ(versions[0].state, 1);
    EXPECT_EQ(versions[0].description, QStringLiteral("Firmware 1.0.12: better positioning indoors"));

    ASSERT_EQ(sdk->advance_setting_fota_download_new_version(1), NORVIK_OK);
    // The four steps differ in state as well: the first three have state 0, and the last repeats
    // 100 percent with state 1.
    ASSERT_TRUE(wait_for([&] { return progress.size() == 4; }));
    EXPECT_EQ(progress, (steps{{0, 0}, {0, 42}, {0, 100}, {1, 100}}));
    EXPECT_TRUE(on_serial_thread);
    EXPECT_EQ(low_battery, 0);

    char present = 0;
    ASSERT_EQ(sdk->advance_setting_fota_get_is_package_exist(present), NORVIK_OK);
    EXPECT_EQ(present, 1);
    // The next check finds the new version again only while nothing runs.
    ASSERT_EQ(sdk->advance_setting_fota_get_new_version(answer), NORVIK_OK);
    ASSERT_TRUE(wait_for([&] { return versions.size() == 2; }));
}

TEST_F(advanced_facade, a_low_battery_stops_the_download)
{
    // Set before the check, which is still answered as usual. The download request is accepted
    // too; the low battery shows only in the signal that comes in place of the progress.
    emu.device().control(QStringLiteral("battery 20"));
    char answer = 0;
    ASSERT_EQ(sdk->advance_setting_fota_get_new_version(answer), NORVIK_OK);
    ASSERT_TRUE(wait_for([&] { return versions.size() == 1; }));
    ASSERT_EQ(sdk->advance_setting_fota_download_new_version(1), NORVIK_OK);
    ASSERT_TRUE(wait_for([&] { return low_battery == 1; }));
    pump(100); // progress would come within it
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(on_serial_thread);
}

TEST_F(advanced_facade, indications_as_the_device_sends_them)
{
    // These commands make the device send indications that no request asked for. Two low-battery
    // frames go out but one signal is expected, as the frame with 0 announces nothing.
    emu.device().control(QStringLiteral("fota-progress 0 42"));
    emu.device().control(QStringLiteral("fota-progress 2 0"));
    emu.device().control(QStringLiteral("low-battery 0"));
    emu.device().control(QStringLiteral("low-battery 1"));
    emu.device().control(QStringLiteral("new-version 2"));
    ASSERT_TRUE(wait_for([&] { return progress.size() == 2 && low_battery == 1 && versions.size() == 1; }));
    EXPECT_EQ(progress, (steps{{0, 42}, {2, 0}}));
    EXPECT_EQ(versions[0].state, 2);
    EXPECT_TRUE(versions[0].description.isEmpty());

    // Frames that are not these indications, or not good ones, announce nothing.
    emu.device().send_unsolicited(hex("4bd94c0002"));
    emu.device().send_unsolicited(hex("4bd93600002a"), true);
    // This frame ends right after its command, without a value; the next one starts with 13 where
    // an indication has 4b.
    emu.device().send_unsolicited(hex("4bd93700"));
    emu.device().send_raw_diag(hex("134bd9410001") + hex("00007e"));
    // A good report goes last on purpose: frames arrive in order, so once it is there the ones
    // before it have been dealt with. Read as unsigned, its two bytes would give 255.
    emu.device().control(QStringLiteral("fota-progress -1 -1"));
    ASSERT_TRUE(wait_for([&] { return progress.size() == 3; }));
    pump(50); // a fourth report would come within it
    EXPECT_EQ(progress.back(), std::make_pair(-1, -1)) << "both bytes are signed";
    EXPECT_EQ(low_battery, 1);
    EXPECT_EQ(versions.size(), 1u);
    EXPECT_TRUE(on_serial_thread);
}

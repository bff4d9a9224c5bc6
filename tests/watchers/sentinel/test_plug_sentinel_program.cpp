// Plug_Sentinel as it runs: in a program folder of its own, watching the
// registration folder of the simulated device, it records the device's
// removal when the device is pulled out and its arrival, with the start
// request, when it is plugged in again.
#include "emulator_fixture.h"
#include "test_events.h"
#include "watchers_program_folder.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using watchers_test::program_folder;

namespace {

// Counts the openings of a folder itself (not of what is in it).
class folder_opens
{
public:
    explicit folder_opens(const QString& dir) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd >= 0)
            inotify_add_watch(fd, QFile::encodeName(dir).constData(), IN_OPEN);
    }
    ~folder_opens()
    {
        if (fd >= 0)
            close(fd);
    }
    bool ok() const { return fd >= 0; }
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof(buffer))) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if ((e->mask & IN_OPEN) && e->len == 0)
                    ++opens;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return opens;
    }

private:
    int fd;
    int opens = 0;
};

} // namespace

TEST(plug_sentinel_program, sees_the_simulated_device_go_and_come_back)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << qPrintable(emu.error());
    program_folder folder("[CONFIG]\nDEFAULT_PARA=ROAMLET_SERIAL\n[SWITCH]\nLOG_WRITE_ON=1\n");
    const QString program = folder.copy_program("Plug_Sentinel");

    folder_opens looks(emu.registry_dir());
    ASSERT_TRUE(looks.ok());
    QProcess sentinel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TRAIL_DESK_PORT_REGISTRY", emu.registry_dir());
    sentinel.setProcessEnvironment(env);
    sentinel.setProcessChannelMode(QProcess::ForwardedChannels);
    sentinel.start(program, QStringList());
    ASSERT_TRUE(sentinel.waitForStarted());
    // It notes what is registered when it starts, then looks again every 100 ms: once
    // it has looked twice, its first note is taken, and what it found was no arrival.
    ASSERT_TRUE(td_test::wait_until([&] { return looks.count() >= 2; }));
    EXPECT_TRUE(folder.log_texts().isEmpty());

    emu.device().unplug();
    EXPECT_TRUE(td_test::pump_until([&] { return folder.log_texts().contains("Remove Device"); }));
    EXPECT_EQ(folder.state("CONFIG", "DEVICE_ACTION"), "1");
    EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), "");

    folder.set_state("SWITCH", "UI_MAIN_RUN", "0");
    QString error;
    ASSERT_TRUE(emu.device().replug(&error)) << qPrintable(error);
    // The start request is the arrival's last step.
    EXPECT_TRUE(td_test::pump_until(
        [&] { return folder.log_texts().contains("SetConfigItemInt_SWITCH_UI_MAIN_RUN_1"); }));
    EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), "1");
    EXPECT_EQ(folder.state("CONFIG", "DEVICE_ACTION"), "0");
    EXPECT_TRUE(folder.state("CONFIG", "CUR_DEV_PARA").startsWith("ROAMLET_SERIAL\\EMU-"))
        << qPrintable(folder.state("CONFIG", "CUR_DEV_PARA"));
    const QStringList log = folder.log_texts();
    EXPECT_TRUE(log.contains("Insert Device"));
    EXPECT_TRUE(log.contains("isNetcardReady? YES!\n"));

    sentinel.terminate();
    ASSERT_TRUE(sentinel.waitForFinished(td_test::wait_ms));
    EXPECT_EQ(sentinel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sentinel.exitCode(), 0);
}

// The plug monitor library: changes of the registration folder reported once
// per device, nothing after stop, and the SDK's plug signals for the simulated
// device when it is pulled out and plugged in again.
#include "class_bl_interface.h"
#include "emulator_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QThread>

#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <mutex>
#include <vector>

namespace {

std::mutex g_mutex;
std::vector<bool> g_reports;

int record(bool plugged_in)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reports.push_back(plugged_in);
    return 0;
}

std::vector<bool> reports()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_reports;
}

// Waits until there are n reports, then a little longer for any that should not
// come (a change is reported after a quiet moment shorter than the settle).
std::vector<bool> reports_after(size_t n, int settle_ms = 400)
{
    QElapsedTimer t;
    t.start();
    while (reports().size() < n && t.elapsed() < 30000)
        QThread::msleep(10);
    QThread::msleep(settle_ms);
    return reports();
}

void spin_until(const QSignalSpy& spy, int n, int settle_ms = 400)
{
    QElapsedTimer t;
    t.start();
    while (spy.count() < n && t.elapsed() < 4000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    t.restart();
    while (t.elapsed() < settle_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::vector<int> values(const QSignalSpy& spy)
{
    std::vector<int> v;
    for (const QList<QVariant>& args : spy)
        v.push_back(args.at(0).value<USB_DEVICE_PLUG_STATUS>());
    return v;
}

void put(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    const QString temp = QFileInfo(path).path() + "/." + QFileInfo(path).fileName() + ".tmp";
    QFile f(temp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    ASSERT_EQ(std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()), 0);
}

class env_registry
{
public:
    explicit env_registry(const QString& dir) : saved_value(qgetenv("TRAIL_DESK_PORT_REGISTRY"))
    {
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(dir));
    }
    ~env_registry()
    {
        if (saved_value.isNull())
            qunsetenv("TRAIL_DESK_PORT_REGISTRY");
        else
            qputenv("TRAIL_DESK_PORT_REGISTRY", saved_value);
    }

private:
    QByteArray saved_value;
};

// Where the program loads the library from: its own folder.
QString program_library()
{
    return QCoreApplication::applicationDirPath() + "/ext_plugins/libprobe_ext.so";
}

} // namespace

TEST(probe_ext, registration_folder_changes_once_per_device)
{
    void* lib = dlopen(QFile::encodeName(program_library()).constData(), RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto reg = reinterpret_cast<int (*)(int (*)(bool))>(dlsym(lib, "register_callback"));
    auto start = reinterpret_cast<int (*)()>(dlsym(lib, "start_plug_sentinel"));
    auto stop = reinterpret_cast<int (*)()>(dlsym(lib, "stop_plug_sentinel"));
    ASSERT_TRUE(reg && start && stop);

    QTemporaryDir dir;
    const QString ports = dir.path() + "/ports"; // not there yet when watching starts
    env_registry env(ports);
    EXPECT_EQ(stop(), 0) << "stopping what never ran";
    EXPECT_EQ(reg(&record), 0);
    ASSERT_EQ(start(), 0);
    EXPECT_EQ(start(), 0) << "a second start keeps the one watch";

    struct step
    {
        const char* what;
        std::function<void()> change;
        std::vector<bool> reported; // all reports so far
    };
    const QString svc = ports + "/roamlet_serial";
    const step steps[] = {
        {"a device registers its two ports",
         [&] {
             put(svc + "/emu-1-1-diag", "FriendlyName=Roamlet USB Diagnostic Port\nPortName=/dev/pts/1\n");
             put(svc + "/emu-1-1-at", "FriendlyName=Roamlet USB AT Port\nPortName=/dev/pts/2\n");
         },
         {true}},
        {"files that are not entries", [&] { put(svc + "/.half.tmp", "x"); }, {true}},
        {"it takes both away",
         [&] {
             QFile::remove(svc + "/emu-1-1-diag");
             QFile::remove(svc + "/emu-1-1-at");
         },
         {true, false}},
        {"a second device in another service",
         [&] { put(ports + "/other/emu-2-1-diag", "PortName=/dev/pts/3\n"); },
         {true, false, true}},
        {"its entry written again (a replug within one look)",
         [&] { put(ports + "/other/emu-2-1-diag", "PortName=/dev/pts/4\n"); },
         {true, false, true, false, true}},
        // The file system gives the new file the inode the old one just freed.
        {"its entry removed and written again at once",
         [&] {
             QFile::remove(ports + "/other/emu-2-1-diag");
             put(ports + "/other/emu-2-1-diag", "PortName=/dev/pts/3\n");
         },
         {true, false, true, false, true, false, true}},
        {"its entry rewritten in the same file",
         [&] {
             QFile f(ports + "/other/emu-2-1-diag");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("PortName=/dev/pts/4\n");
         },
         {true, false, true, false, true, false, true, false, true}},
    };
    for (const step& s : steps) {
        s.change();
        EXPECT_EQ(reports_after(s.reported.size()), s.reported) << s.what;
    }

    EXPECT_EQ(stop(), 0);
    const size_t before = reports().size();
    QFile::remove(ports + "/other/emu-2-1-diag");
    put(svc + "/emu-3-1-diag", "PortName=/dev/pts/5\n");
    QThread::msleep(600); // a report would come within it
    EXPECT_EQ(reports().size(), before) << "nothing after stop";

    // Started again, what is registered by then is no change.
    ASSERT_EQ(start(), 0); // notes what is registered before it returns
    QThread::msleep(400);  // a report would come within it
    EXPECT_EQ(reports().size(), before);
    QFile::remove(svc + "/emu-3-1-diag");
    EXPECT_EQ(reports_after(before + 1).size(), before + 1);
    EXPECT_FALSE(reports().back());
    stop();
    reg(nullptr);
    dlclose(lib);
}

TEST(probe_ext, simulated_device_plug_signals)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
    env_registry env(emu.registry_dir());

    ASSERT_TRUE(QFileInfo::exists(program_library()));
    class_bl_interface sdk;
    QSignalSpy spy(&sdk, &class_bl_interface::signal_device_plug_changed);
    spin_until(spy, 0, 300);
    EXPECT_TRUE(spy.isEmpty()) << "a device present at start is no change";

    emu.device().unplug();
    spin_until(spy, 1);
    EXPECT_EQ(values(spy), std::vector<int>{usb_device_removed});

    ASSERT_TRUE(emu.device().replug());
    spin_until(spy, 2);
    EXPECT_EQ(values(spy), (std::vector<int>{usb_device_removed, usb_device_plugged_in}));
}

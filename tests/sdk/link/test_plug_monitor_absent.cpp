// The USB plug monitor in a program whose folder holds no plug monitor library,
// started from a folder that does and with environment variables that name folders
// that do: code is loaded only from the program's own folder.
#include "class_bl_device_manager_base.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(plug_monitor_absent, no_library_no_signal_and_never_the_current_directory)
{
    QTemporaryDir cwd;
    ASSERT_TRUE(QDir().mkpath(cwd.path() + "/ext_plugins"));
    const QString planted = cwd.path() + "/ext_plugins/libprobe_ext.so";
    ASSERT_TRUE(QFile::copy(TD_PROBE_FAKE_PATH, planted));
    ASSERT_TRUE(QFile::copy(TD_PROBE_FAKE_PATH, cwd.path() + "/ext_plugins/probe_ext.dll"));
    ASSERT_FALSE(QFile::exists(class_bl_device_manager_base::probe_library_path()));
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    // Variables that move where configuration and data are read (the program folder
    // of the tests, the build's program folder, the port registry) never move code.
    const QString program_folder = QFileInfo(class_bl_device_manager_base::probe_library_path()).path();
    const QString built = qEnvironmentVariable("TD_DIST_DIR") + "/ext_plugins/libprobe_ext.so";
    for (const char* name : {"TD_PROGRAM_DIR", "TD_DIST_DIR", "TRAIL_DESK_PORT_REGISTRY"})
        qputenv(name, QFile::encodeName(cwd.path()));
    EXPECT_EQ(QFileInfo(class_bl_device_manager_base::probe_library_path()).path(), program_folder);

    class_bl_device_manager_base manager;
    EXPECT_FALSE(manager.is_monitoring());
    for (const QString& f : {planted, cwd.path() + "/ext_plugins/probe_ext.dll", built})
        EXPECT_EQ(dlopen(QFile::encodeName(f).constData(), RTLD_NOW | RTLD_NOLOAD), nullptr)
            << f.toStdString();

    // With no library the latch is never polled, so even a stored change is not signalled.
    QSignalSpy spy(&manager, &class_bl_device_manager_base::signal_device_plug_changed);
    monitor_device_status_changed_callback(true);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(spy.isEmpty());
    manager.slot_device_plug_changed(); // clears the latch for whatever runs next
    QDir::setCurrent(saved);
}

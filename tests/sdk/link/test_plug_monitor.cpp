// The USB plug monitor with a stand-in library in this program's own folder
// (ext_plugins/libprobe_ext.so beside the test executable).
#include "class_bl_device_manager_base.h"
#include "class_bl_interface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the event loop for ms milliseconds.
void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

std::vector<int> values(const QSignalSpy& spy)
{
    std::vector<int> v;
    for (const QList<QVariant>& args : spy)
        v.push_back(args.at(0).value<USB_DEVICE_PLUG_STATUS>());
    return v;
}

// The stand-in library as the manager loaded it (the same file: the same copy).
class fake_library
{
public:
    fake_library() : handle(dlopen(path().c_str(), RTLD_NOW | RTLD_NOLOAD))
    {
        if (handle) {
            calls_entry = reinterpret_cast<void (*)(char*, int)>(dlsym(handle, "probe_fake_calls"));
            fire_entry = reinterpret_cast<int (*)(const bool*, int)>(dlsym(handle, "probe_fake_fire"));
        }
    }
    ~fake_library()
    {
        if (handle)
            dlclose(handle);
    }
    static std::string path() { return class_bl_device_manager_base::probe_library_path().toStdString(); }
    bool loaded() const { return handle && calls_entry && fire_entry; }
    std::string calls() const
    {
        char buffer[256];
        calls_entry(buffer, sizeof buffer);
        return buffer;
    }
    int fire(std::vector<char> changes) const
    {
        bool b[8];
        for (size_t i = 0; i < changes.size(); ++i)
            b[i] = changes[i] != 0;
        return fire_entry(b, static_cast<int>(changes.size()));
    }

private:
    void* handle;
    void (*calls_entry)(char*, int) = nullptr;
    int (*fire_entry)(const bool*, int) = nullptr;
};

} // namespace

TEST(plug_monitor, library_is_taken_from_the_program_folder)
{
    EXPECT_EQ(class_bl_device_manager_base::probe_library_path(),
              QCoreApplication::applicationDirPath() + "/ext_plugins/libprobe_ext.so");
    ASSERT_TRUE(QFileInfo::exists(class_bl_device_manager_base::probe_library_path()));
}

TEST(plug_monitor, reports_each_change_once)
{
    class_bl_device_manager_base manager;
    ASSERT_TRUE(manager.is_monitoring());
    fake_library fake;
    ASSERT_TRUE(fake.loaded());
    EXPECT_EQ(fake.calls(), "register,start");

    QSignalSpy spy(&manager, &class_bl_device_manager_base::signal_device_plug_changed);
    spin(50);
    EXPECT_TRUE(spy.isEmpty()) << "no change, no signal";

    struct
    {
        std::vector<char> changes;
        std::vector<int> signalled;
    } rows[] = {
        {{1}, {1}},
        {{0}, {2}},
        // Two changes within one tick: only the later is reported.
        {{1, 0}, {2}},
        {{0, 1}, {1}},
        {{1, 1, 1}, {1}},
    };
    for (const auto& r : rows) {
        spy.clear();
        ASSERT_EQ(fake.fire(r.changes), 0);
        spin(60);
        EXPECT_EQ(values(spy), r.signalled) << "changes " << r.changes.size();
    }
}

// The facade tells a plug-in a moment after it, for the device's ports, and
// meanwhile goes on with what comes: a removal is told at once, and further
// plug-ins make no further waits.
TEST(plug_monitor, the_facade_holds_a_plug_in_back_without_holding_its_thread)
{
    class_bl_interface sdk;
    fake_library fake;
    ASSERT_TRUE(fake.loaded());
    std::vector<int> told;
    QObject::connect(&sdk, &class_bl_interface::signal_device_plug_changed,
                     [&](USB_DEVICE_PLUG_STATUS s) { told.push_back(s); });
    struct
    {
        const char* what;
        std::vector<char> changes; // fired one after the other, each seen by the poll first
        std::vector<int> told;
    } rows[] = {
        {"a plug-in", {1}, {1}},
        {"a removal during the plug-in's moment", {1, 0}, {2, 1}},
        {"plug-ins one after the other", {1, 1, 1}, {1}},
    };
    for (const auto& r : rows) {
        told.clear();
        for (char change : r.changes) {
            ASSERT_EQ(fake.fire({change}), 0);
            spin(100); // the poll runs every 10 ms
        }
        QElapsedTimer t;
        t.start();
        while (told.size() < r.told.size() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        spin(1300); // what may still come after the moment
        EXPECT_EQ(told, r.told) << r.what;
    }
}

TEST(plug_monitor, callback_stores_and_answers_the_latch_value)
{
    EXPECT_EQ(monitor_device_status_changed_callback(true), 1);
    EXPECT_EQ(monitor_device_status_changed_callback(false), 2);
    class_bl_device_manager_base manager;
    QSignalSpy spy(&manager, &class_bl_device_manager_base::signal_device_plug_changed);
    manager.slot_device_plug_changed();
    EXPECT_EQ(values(spy), std::vector<int>{2});
    manager.slot_device_plug_changed();
    EXPECT_EQ(values(spy), std::vector<int>{2}) << "the poll clears the latch";
}

TEST(plug_monitor, destruction_stops_the_library_once_and_unloads_it)
{
    {
        auto manager = std::make_unique<class_bl_device_manager_base>();
        fake_library fake;
        ASSERT_TRUE(fake.loaded());
        manager.reset();
        EXPECT_EQ(fake.calls(), "register,start,stop");
    }
    {
        auto manager = std::make_unique<class_bl_device_manager_base>();
        void* loaded = dlopen(fake_library::path().c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(loaded, nullptr);
        dlclose(loaded);
        manager.reset();
        EXPECT_EQ(dlopen(fake_library::path().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

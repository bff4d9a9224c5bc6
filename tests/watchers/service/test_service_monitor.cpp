// The service's monitor pass by pass: the installation gate, the autostart
// entry, the device and driver edges that ask for the desktop program, and the
// CD-ROM reset with its readiness wait; the stop request ending every wait.
#include "class_service_monitor.h"
#include "class_stop_request.h"
#include "service_fakes.h"
#include "test_events.h"
#include "watchers_fakes.h"
#include "watchers_program_folder.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <thread>

using namespace watchers_test;

namespace {

// VID_12D1 is in upper case here while DEFAULT_PARA in ini_text has vid_12d1, so each test that
// expects this device to be found also relies on a match that ignores case.
const QString device_id = "USB\\VID_12D1&PID_1506\\0123456789ABCDEF";
const QString norvik = "find Norvik general drivers, set UI_MAIN_RUN equal 1.\n";
const QString modem_vendor = "find modem vendor drivers, set UI_MAIN_RUN equal 1.\n";
const QString no_device = "SetupDiEnumDeviceInfo(hAllDevicesInfoSet, index, &info) fail!\n";
const QString finds_cdrom = "... ... Service finds CDROM and will pop up it\n";
const QString reset_ok = "... ... Service execute DiscReset.exe OK\n";
const QString reset_failed = "... ... Service execute DiscReset.exe Failed\n";

// The defaults switch on the autostart entry, the device sampling and the log, and a test changes
// just the argument it is about. UI_MAIN_RUN and DETECT_CDROM are left out on purpose: a test sets
// them through set_state, and UI_MAIN_RUN reads as "" until something writes it.
QByteArray ini_text(const QByteArray& find_word = "Roamlet", const QByteArray& autostart = "1",
                    const QByteArray& app_name = "trail_desk")
{
    return "[CONFIG]\nDEFAULT_PARA=usb\\vid_12d1\nAPP_TITLE=Roamlet\nAPP_NAME=" + app_name +
           "\nDRIVER_LOCATION1=sysfs:option\nCDROM_FINDWORD=" + find_word +
           "\n[SWITCH]\nDETECT_NETCARD=1\nDETECT_AUTOSTART=" + autostart + "\nLOG_WRITE_ON=1\n";
}

struct rig
{
    // With count_waits the monitor's wait is replaced by one that notes the milliseconds and
    // returns true at once, as if the full time had passed, so a readiness wait of many seconds
    // costs nothing. Tests that time the stop request pass false and keep the real wait. The
    // lambda holds this, so a rig must stay where it was built.
    explicit rig(const QByteArray& ini = ini_text(), bool count_waits = true) : folder(ini)
    {
        install.folder = folder.path();
        if (count_waits) {
            monitor.set_wait([this](int ms) {
                waits.push_back(ms);
                return true;
            });
        }
    }
    program_folder folder;
    fake_usb_devices usb;
    fake_install_state install;
    fake_cdrom_drives cdrom;
    fake_startup_folder startup;
    fake_console_session console;
    fake_user_process process;
    class_stop_request stop;
    // Declared after the folder, the fakes and the stop request because it is built from them:
    // members are constructed in this order and destroyed in reverse, so nothing handed to the
    // monitor goes away before it does.
    class_service_monitor monitor{{folder.ini(), usb, install, cdrom, startup, console, process, stop}};
    std::vector<int> waits;
};

} // namespace

TEST(service_monitor, nothing_happens_while_the_product_is_not_installed)
{
    rig r;
    r.install.installed = false;
    r.usb.set({device_id});
    // The matching device is plugged in, yet the gate comes first: no startup call, no USB
    // listing, and UI_MAIN_RUN still "" because it was never written.
    EXPECT_EQ(r.monitor.pass(), class_service_monitor::pass_not_installed);
    EXPECT_TRUE(r.startup.calls.isEmpty());
    EXPECT_EQ(r.usb.calls(), 0);
    EXPECT_EQ(r.folder.state("SWITCH", "UI_MAIN_RUN"), "");
}

TEST(service_monitor, the_autostart_entry_is_kept_or_removed_on_every_pass)
{
    rig on;
    on.monitor.pass();
    on.monitor.pass();
    const QString folder = on.folder.path();
    const QString create = "create Roamlet " + folder + "/trail_desk " + folder + " trail_desk";
    // Two passes give two identical create calls: the monitor does not skip the entry because an
    // earlier pass made it, so one deleted in between comes back with the next pass.
    EXPECT_EQ(on.startup.calls, QStringList({create, create}));

    rig off(ini_text("Roamlet", "0"));
    off.monitor.pass();
    off.monitor.pass();
    EXPECT_EQ(off.startup.calls, QStringList({"delete Roamlet", "delete Roamlet"}));

    // The relative APP_NAME climbs out of the installation folder. Neither create nor delete may
    // be called for it, although DETECT_AUTOSTART is 1.
    rig outside(ini_text("Roamlet", "1", "../../bin/sh"));
    outside.monitor.pass();
    EXPECT_TRUE(outside.startup.calls.isEmpty()) << "no entry for a program outside the installation";

    rig nowhere;
    nowhere.install.folder.clear();
    nowhere.monitor.pass();
    EXPECT_TRUE(nowhere.startup.calls.isEmpty()) << "no entry without an installation folder";
}

TEST(service_monitor, each_newly_seen_device_or_driver_asks_for_the_desktop_program_once)
{
    struct pass
    {
        bool usb, driver;
        QStringList log;
        // Whether driver_queries must grow during the pass. It is false exactly in the rows where
        // the device is newly seen: that request ends the sampling before the driver's turn.
        bool driver_sampled;
    };
    // The device plugged in with its driver's devices present, unplugged, the
    // driver's devices alone, the device again.
    const pass passes[] = {
        {true, true, {norvik}, false},
        {true, true, {modem_vendor}, true},
        {true, true, {}, true},
        {false, false, {no_device}, true},
        {false, true, {no_device, modem_vendor}, true},
        {true, true, {norvik}, false},
        {true, true, {}, true},
    };
    rig r;
    int n = 0;
    for (const pass& p : passes) {
        ++n;
        // A foreign device is listed first, so the search has to go past the first entry to find
        // the right one.
        r.usb.set(p.usb ? QStringList({"USB\\VID_0BDA&PID_8153\\1", device_id}) : QStringList());
        r.install.set_driver(p.driver);
        // Both values go back to 0 before each pass, so a 1 afterwards can only come from this
        // pass and not from an earlier request.
        r.folder.set_state("SWITCH", "UI_MAIN_RUN", "0");
        r.folder.set_state("SWITCH", "DETECT_CDROM", "0");
        const int sampled = r.install.driver_queries;
        EXPECT_EQ(r.monitor.pass(), class_service_monitor::pass_done) << n;
        const bool asked = p.log.contains(norvik) || p.log.contains(modem_vendor);
        EXPECT_EQ(r.folder.state("SWITCH", "UI_MAIN_RUN"), asked ? "1" : "0") << "pass " << n;
        EXPECT_EQ(r.folder.state("SWITCH", "DETECT_CDROM"), asked ? "1" : "0") << "pass " << n;
        EXPECT_EQ(r.folder.new_log_texts(), p.log) << "pass " << n;
        EXPECT_EQ(r.install.driver_queries > sampled, p.driver_sampled) << "pass " << n;
        if (p.usb) {
            EXPECT_EQ(r.folder.state("CONFIG", "CUR_DEV_PARA"), device_id) << "written on every pass";
            // The marker replaces the device id, so the check in the next pass with the device
            // proves a fresh write even when the device is not new.
            r.folder.set_state("CONFIG", "CUR_DEV_PARA", "-");
        }
    }
    EXPECT_EQ(r.install.last_location, "sysfs:option");
}

TEST(service_monitor, a_request_sets_detect_cdrom_only_when_it_reads_0)
{
    rig r;
    r.usb.set({device_id});
    // With 0 the request would turn this into 1, as the passes above show. Any other value has to
    // survive, while UI_MAIN_RUN is still set.
    r.folder.set_state("SWITCH", "DETECT_CDROM", "2");
    r.monitor.pass();
    EXPECT_EQ(r.folder.state("SWITCH", "UI_MAIN_RUN"), "1");
    EXPECT_EQ(r.folder.state("SWITCH", "DETECT_CDROM"), "2");
}

TEST(service_monitor, without_detect_netcard_nothing_is_sampled)
{
    QByteArray text = ini_text();
    text.replace("DETECT_NETCARD=1", "DETECT_NETCARD=0");
    rig r(text);
    r.usb.set({device_id});
    r.install.set_driver(true);
    r.monitor.pass();
    r.monitor.pass();
    EXPECT_EQ(r.usb.calls(), 0);
    EXPECT_EQ(r.install.driver_queries, 0);
    EXPECT_EQ(r.folder.state("SWITCH", "UI_MAIN_RUN"), "");

    // The monitor picks up the changed ini without being rebuilt. The device was there during the
    // first two passes too, but an unsampled device is not remembered, so it now counts as newly
    // seen.
    r.folder.write_ini(ini_text());
    r.monitor.pass();
    EXPECT_EQ(r.folder.state("SWITCH", "UI_MAIN_RUN"), "1") << "the device is new to the monitor";
}

TEST(service_monitor, a_failed_listing_of_the_usb_devices_counts_as_no_device)
{
    rig r;
    // The second argument makes the listing fail even though it holds a matching device. The
    // failure has its own log line, different from the one for an empty list, and must not lead to
    // a request.
    r.usb.set({device_id}, true);
    r.install.set_driver(false);
    r.monitor.pass();
    EXPECT_EQ(r.folder.new_log_texts(), QStringList({"SetupDiGetClassDevs---Get USB DEVICE fail!\n"}));
    EXPECT_EQ(r.folder.state("SWITCH", "UI_MAIN_RUN"), "");
}

TEST(service_monitor, the_device_cdrom_is_reset_once_it_is_ready)
{
    struct drive
    {
        const char* name;
        bool is_cdrom;
        const char* identity;
        // Answers to the successive size queries, the last one repeating. 0 and -1 both mean not
        // ready: {0, -1, 65536} needs two 200 ms waits before the third query succeeds.
        std::vector<qint64> sizes;
    };
    struct row
    {
        const char* what;
        QByteArray find_word;
        std::vector<drive> drives;
        bool logged_on;
        bool process_starts;
        QStringList started; // drive names reset, as "ann <folder>/DiscReset"
        std::vector<int> waits;
        QStringList log;
        QString detect_cdrom; // after
    };
    // The first drive uses up 100 waits of 200 ms, 20 seconds in all, and is given up without the
    // 2000 ms wait. That one belongs to the second drive, which is ready at its first query.
    std::vector<int> never_ready(100, 200);
    never_ready.push_back(2000);
    // DETECT_CDROM drops to 0 only when DiscReset was started. After a failed start, or when no
    // drive matched, it stays 1, which leaves the reset open for a later pass.
    const row rows[] = {
        {"ready after two more queries",
         "Roamlet",
         {{"sr0", true, "HL-DT-ST DVDRAM", {2048}}, {"sr1", true, "Roamlet Mass Storage", {0, -1, 65536}}},
         true,
         true,
         {"reset"},
         {200, 200, 2000},
         {finds_cdrom, reset_ok},
         "0"},
        {"one that never gets ready, then another in the same pass",
         "CD-ROM",
         {{"sr0", true, "Roamlet CD-ROM", {0}}, {"sr1", true, "Roamlet CD-ROM 2", {4096}}},
         true,
         true,
         {"reset"},
         never_ready,
         {finds_cdrom, reset_ok},
         "0"},
        {"at most one a pass",
         "Roamlet",
         {{"sr0", true, "Roamlet", {4096}}, {"sr1", true, "Roamlet", {4096}}},
         true,
         true,
         {"reset"},
         {2000},
         {finds_cdrom, reset_ok},
         "0"},
        {"a drive that is no CD-ROM",
         "Roamlet",
         {{"sda", false, "Roamlet disk", {4096}}},
         true,
         true,
         {},
         {},
         {},
         "1"},
        {"an empty find word never matches",
         "",
         {{"sr0", true, "Roamlet", {4096}}},
         true,
         true,
         {},
         {},
         {},
         "1"},
        {"nobody at the console",
         "Roamlet",
         {{"sr0", true, "Roamlet", {4096}}},
         false,
         true,
         {},
         {2000},
         {finds_cdrom, reset_failed},
         "1"},
        {"the program does not start",
         "Roamlet",
         {{"sr0", true, "Roamlet", {4096}}},
         true,
         false,
         {"reset"},
         {2000},
         {finds_cdrom, "CreateProcessAsUserW Failed\n", reset_failed},
         "1"},
    };
    for (const row& r : rows) {
        rig t(ini_text(r.find_word));
        for (const drive& d : r.drives)
            t.cdrom.add(d.name, d.is_cdrom, d.identity, d.sizes);
        t.console.logged_on = r.logged_on;
        t.process.succeeds = r.process_starts;
        t.folder.set_state("SWITCH", "DETECT_CDROM", "1");
        // The failing listing keeps a device request out of the pass and adds one known log line,
        // which is removed below, so that only the CD-ROM lines are compared.
        t.usb.set({}, true);
        t.folder.new_log_texts();
        t.monitor.pass();
        QStringList log = t.folder.new_log_texts();
        log.removeAll("SetupDiGetClassDevs---Get USB DEVICE fail!\n");
        EXPECT_EQ(log, r.log) << r.what;
        EXPECT_EQ(t.waits, r.waits) << r.what;
        // Only the number of entries is taken from the row. The text is checked in the loop below,
        // where the user name and the full path of this rig's folder are known.
        EXPECT_EQ(t.process.started.size(), r.started.size()) << r.what;
        for (const QString& s : t.process.started)
            EXPECT_EQ(s, "ann " + t.folder.path() + "/DiscReset") << r.what;
        EXPECT_EQ(t.folder.state("SWITCH", "DETECT_CDROM"), r.detect_cdrom) << r.what;
    }

    rig never(ini_text("Roamlet"));
    never.cdrom.add("sr0", true, "Roamlet", {0});
    never.folder.set_state("SWITCH", "DETECT_CDROM", "1");
    never.monitor.pass();
    // A wait lies between two queries, so 100 waits go with 101 queries. No 2000 ms wait follows,
    // because the drive never became ready.
    EXPECT_EQ(never.cdrom.queries("sr0"), 101) << "101 queries and 100 waits, then it is given up";
    EXPECT_EQ(never.waits.size(), 100u);

    rig off(ini_text("Roamlet"));
    off.cdrom.add("sr0", true, "Roamlet", {4096});
    off.monitor.pass();
    EXPECT_EQ(off.cdrom.queries("sr0"), 0) << "nothing while DETECT_CDROM is 0";
}

TEST(service_monitor, a_stop_during_the_readiness_wait_ends_the_pass_within_one_step)
{
    rig r(ini_text(), false);
    r.cdrom.add("sr0", true, "Roamlet", {0});
    r.folder.set_state("SWITCH", "DETECT_CDROM", "1");
    // The stop comes at 350 ms, inside the second 200 ms wait of a drive that never gets ready.
    // The clock starts after this thread, so the pass may measure slightly less than 350, hence
    // the lower bound of 340.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(350));
        r.stop.set();
    });
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(r.monitor.pass(), class_service_monitor::pass_stopped);
    const qint64 took = t.elapsed();
    stopper.join();
    EXPECT_GE(took, 340);
    EXPECT_LT(took, 350 + 200) << "within one 100 ms step of the wait";
    EXPECT_TRUE(r.process.started.isEmpty());
    // A pass cut short leaves the pending reset as it was and reports pass_stopped instead of
    // pass_done.
    EXPECT_EQ(r.folder.state("SWITCH", "DETECT_CDROM"), "1");
}

TEST(service_monitor, the_loop_makes_a_pass_a_second_until_the_stop_request)
{
    rig r(ini_text(), false);
    r.usb.set({device_id});
    // StartMonitorNetCardThread returns only after the stop request, so it needs a thread of its
    // own. The checks up to join are EXPECT and not ASSERT: leaving the test with the thread still
    // joinable would end the whole process.
    std::thread loop([&] { r.monitor.StartMonitorNetCardThread(); });
    EXPECT_TRUE(td_test::pump_until([&] { return r.usb.calls() >= 3; }));
    QElapsedTimer t;
    t.start();
    r.stop.set();
    loop.join();
    EXPECT_LT(t.elapsed(), 200);
    EXPECT_GE(r.usb.calls(), 3);
    // One more pass may slip in between the third listing and the stop request, hence 4.
    EXPECT_LE(r.usb.calls(), 4) << "about one pass a second";
    const QStringList log = r.folder.log_texts();
    EXPECT_EQ(log.first(), "Enter StartMonitorNetCardThread.\n");
    EXPECT_EQ(log.last(), "Left StartMonitorNetCardThread.\n");
    // Three or more passes saw the device, but only the first found it new.
    EXPECT_EQ(log.count(norvik), 1);
}

TEST(service_monitor, wait_and_pump_waits_in_steps_that_the_stop_request_ends)
{
    rig r(ini_text(), false);
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(r.monitor.WaitAndPump(250));
    EXPECT_GE(t.elapsed(), 250);
    r.stop.set();
    t.restart();
    // The stop request is already set, so the call returns false long before its 5000 ms. True, as
    // above, means that the full time went by.
    EXPECT_FALSE(r.monitor.WaitAndPump(5000));
    EXPECT_LT(t.elapsed(), 100);
}

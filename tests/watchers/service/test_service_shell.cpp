// The service shell: its command line, installation and removal, the service
// run by the manager with its status, controls and single-instance rule, and
// the events it reports.
#include "class_aid_service.h"
#include "class_named_mutex.h"
#include "class_stop_request.h"
#include "service_fakes.h"
#include "test_events.h"
#include "watchers_program_folder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace watchers_test;

namespace {

// The expected manager calls and event texts below spell out AidServiceHost, so a new SERVICE_NAME
// here has to be made in those strings too.
const QByteArray ini_text =
    "[CONFIG]\nSERVICE_NAME=AidServiceHost\nAPP_TITLE=Roamlet\n[SWITCH]\nLOG_WRITE_ON=1\n";

// One set of fakes for one service, which each test builds from parts. Members are initialised in
// the order they are declared, so parts has to stay below the folder, manager, events, stop and
// run_dir that its initialiser uses. The callbacks capture this, so a rig has to stay where it was
// built.
struct rig
{
    rig() : folder(ini_text)
    {
        // Stands in for the monitoring work. The count goes up before the wait, so a test that
        // sees 1 knows the service has got as far as its monitor, which then holds until the stop
        // request or the time limit.
        parts.monitor = [this] {
            monitor_runs++;
            stop.wait(60000);
        };
        parts.delete_startup_shortcut = [this] { shortcut_deletes++; };
    }
    program_folder folder;
    QTemporaryDir run_dir;
    fake_service_manager manager;
    fake_event_log events;
    class_stop_request stop;
    // Atomic because the monitor can run on the thread that plays the service process while the
    // test thread polls the count.
    std::atomic<int> monitor_runs{0};
    int shortcut_deletes = 0;
    class_aid_service::parts parts{
        folder.ini(), manager, events, stop, run_dir.path() + "/run.lock", "/opt/td/AidServiceHost", {}, {}};
};

} // namespace

// With dispatches off, the process acts as if started by hand: a command line that is not exactly
// a known switch falls through to the dispatcher, which fails, giving exit code 1 and one event.
// An install that creates the service but cannot start it gives 2, while a plain start that fails
// gives 1.
TEST(service_shell, the_command_line_chooses_the_operation_and_its_exit_code_tells_how_it_went)
{
    // installed and starts set up the fake manager before the run; calls and events are complete,
    // ordered lists, so an extra call fails the row as much as a lacking one.
    struct row
    {
        const char* what;
        QString command;
        bool installed;
        bool starts;
        QStringList calls;
        int exit_code;
        QStringList events;
    };
    // Each step opens the manager anew. Installing a missing service is open and exists, open and
    // create, open and start, six calls; when it already exists the create pair drops out and four
    // remain.
    const row rows[] = {
        {"install",
         "/install",
         false,
         true,
         {"open", "exists AidServiceHost", "open", "create AidServiceHost /opt/td/AidServiceHost", "open",
          "start AidServiceHost"},
         0,
         {}},
        {"install, letter case does not matter",
         "/INSTALL",
         false,
         true,
         {"open", "exists AidServiceHost", "open", "create AidServiceHost /opt/td/AidServiceHost", "open",
          "start AidServiceHost"},
         0,
         {}},
        {"install when it exists only starts it",
         "/install",
         true,
         true,
         {"open", "exists AidServiceHost", "open", "start AidServiceHost"},
         0,
         {}},
        {"installed but not started",
         "/install",
         false,
         false,
         {"open", "exists AidServiceHost", "open", "create AidServiceHost /opt/td/AidServiceHost", "open",
          "start AidServiceHost"},
         2,
         {}},
        {"start", "/Start", true, true, {"open", "start AidServiceHost"}, 0, {}},
        {"start fails", "/start", true, false, {"open", "start AidServiceHost"}, 1, {}},
        {"stop", "/stop", true, true, {"open", "stop AidServiceHost"}, 0, {}},
        {"a switch with more text is no switch",
         "/install now",
         false,
         true,
         {"dispatch AidServiceHost"},
         1,
         {"AidServiceHost: Register Service Main Function Error!"}},
        {"no switch, outside the service manager",
         "",
         false,
         true,
         {"dispatch AidServiceHost"},
         1,
         {"AidServiceHost: Register Service Main Function Error!"}},
    };
    for (const row& r : rows) {
        // A new rig for each row, since calls, events and log lines add up over the life of a rig.
        rig t;
        t.manager.installed = r.installed;
        t.manager.starts = r.starts;
        t.manager.dispatches = false;
        class_aid_service service(t.parts);
        EXPECT_EQ(service.WinMain(r.command), r.exit_code) << r.what;
        EXPECT_EQ(t.manager.calls(), r.calls) << r.what;
        EXPECT_EQ(t.events.entries(), r.events) << r.what;
        const QStringList log = t.folder.log_texts();
        // The enter and left lines frame the failing runs as well, so no exit path may skip the
        // closing one. The trailing newline is part of the logged text.
        EXPECT_EQ(log.first(), "Enter WinMain\n") << r.what;
        EXPECT_EQ(log.last(), "Left WinMain\n") << r.what;
    }
}

// Three installs on one service, with the fake changed in between. An install that fails ends its
// log at the failing step, without a "Left Install" line.
TEST(service_shell, install_logs_each_step)
{
    rig t;
    class_aid_service service(t.parts);
    EXPECT_TRUE(service.Install());
    EXPECT_EQ(t.folder.new_log_texts(),
              QStringList({"Enter Install\n", "Enter IsInstalled\n", "... ... Service is not Installed\n",
                           "Left IsInstalled\n", "... ... CreateService successfully\n", "Left Install\n"}));
    // Set back to not installed so that the second install gets past IsInstalled to the create
    // step, which now fails.
    t.manager.installed = false;
    t.manager.creates = false;
    EXPECT_FALSE(service.Install());
    EXPECT_EQ(t.folder.new_log_texts().last(), "... ... CreateService unsuccessfully\n");
    t.manager.reachable = false;
    EXPECT_FALSE(service.Install());
    EXPECT_EQ(t.folder.new_log_texts().last(), "Left IsInstalled\n")
        << "no line for a manager that cannot be reached";
}

// Uninstall tries a stop first, then looks the service up, and only if it is found stops it again
// and removes it. The three rigs cover a removal, a service that is not there and a removal that
// fails.
TEST(service_shell, uninstall_stops_removes_and_takes_the_autostart_entry_with_it)
{
    rig t;
    t.manager.installed = true;
    // A refused stop must not hold up the removal: the run still ends with remove and exit code 0.
    t.manager.stops = false;
    class_aid_service service(t.parts);
    EXPECT_EQ(service.WinMain("/uninstall"), 0);
    EXPECT_EQ(t.manager.calls(), QStringList({"open", "stop AidServiceHost", "open", "exists AidServiceHost",
                                              "open", "stop AidServiceHost", "remove AidServiceHost"}));
    EXPECT_EQ(t.shortcut_deletes, 1);
    const QStringList log = t.folder.log_texts();
    EXPECT_TRUE(log.contains("... ... Found service\n"));
    EXPECT_TRUE(log.contains("... ...Service be deleted\n"));

    // Nothing to remove counts as success, but the autostart entry is then left alone.
    rig missing;
    missing.manager.stops = false;
    class_aid_service none(missing.parts);
    EXPECT_EQ(none.WinMain("/uninstall"), 0);
    EXPECT_EQ(missing.shortcut_deletes, 0);
    const QStringList missing_log = missing.folder.log_texts();
    EXPECT_TRUE(missing_log.contains("... ... Stop service unsuccessfully\n"));
    EXPECT_TRUE(missing_log.contains("... ...Not found service\n"));
    EXPECT_FALSE(missing.manager.calls().contains("remove AidServiceHost"));

    rig stuck;
    stuck.manager.installed = true;
    stuck.manager.removes = false;
    class_aid_service kept(stuck.parts);
    EXPECT_EQ(kept.WinMain("/uninstall"), 1);
    EXPECT_EQ(stuck.events.entries(), QStringList({"AidServiceHost: Service could not be deleted"}));
}

// WinMain does not return until the service ends, so it runs on a second thread while the test
// thread plays the manager and sends the controls.
TEST(service_shell, the_service_runs_until_its_stop_control_reporting_each_state)
{
    rig t;
    t.manager.dispatches = true;
    class_aid_service service(t.parts);
    std::atomic<bool> done{false};
    // A plain int is enough here because it is read only after the join; done is atomic because it
    // is read while the thread still runs.
    int code = -1;
    std::thread service_process([&] {
        code = service.WinMain("");
        done = true;
    });
    // Waiting for the monitor makes sure the service is past start_pending before its status is
    // read.
    ASSERT_TRUE(td_test::pump_until([&] { return t.monitor_runs == 1; }));
    EXPECT_EQ(service.status().state, class_service_status::running);
    EXPECT_EQ(service.status().type, 0x110u);
    EXPECT_EQ(service.status().controls_accepted, 1u);

    // 2 to 5 are pause, continue, interrogate and shutdown, which are logged and change nothing.
    // 77 is unknown and gives the "Bad service request" event.
    for (unsigned c : {2u, 3u, 4u, 5u, 77u})
        t.manager.control(c);
    EXPECT_FALSE(done) << "only stop ends the service";
    t.manager.control(1);
    service_process.join();
    EXPECT_EQ(code, 0);
    // Exactly four reports: the five controls that were ignored add no state of their own.
    EXPECT_EQ(t.manager.states(),
              std::vector<unsigned>({class_service_status::start_pending, class_service_status::running,
                                     class_service_status::stop_pending, class_service_status::stopped}));
    EXPECT_EQ(t.events.entries(),
              QStringList({"AidServiceHost: Bad service request", "AidServiceHost: Service stopped"}));
    const QStringList log = t.folder.log_texts();
    for (const char* line :
         {"... ... SERVICE_CONTROL_PAUSE\n", "... ... SERVICE_CONTROL_CONTINUE\n",
          "... ... SERVICE_CONTROL_INTERROGATE\n", "... ... SERVICE_CONTROL_SHUTDOWN\n",
          "... ... SERVICE_CONTROL_STOP\n", "... ... RegisterServiceCtrlHandler successfully\n",
          "... ... Create StartMonitorNetCardThread OK\n", "Left Run, so found signal\n",
          "Left ServiceMain\n"})
        EXPECT_TRUE(log.contains(line)) << line;
    // Five controls without effect and the stop make six.
    EXPECT_EQ(log.count("Enter WINAPI Handler\n"), 6);
}

TEST(service_shell, a_second_service_process_reports_running_and_then_stopped_at_once)
{
    rig t;
    // Holds the lock file of the service under test, as a first process would. It has to be taken
    // before WinMain runs and stay alive until it returns.
    class_named_mutex first(t.parts.run_mutex_path);
    ASSERT_EQ(first.take(), class_named_mutex::taken);
    t.manager.dispatches = true;
    class_aid_service service(t.parts);
    EXPECT_EQ(service.WinMain(""), 0);
    EXPECT_EQ(t.monitor_runs, 0);
    // No stop_pending, as nobody asked this process to stop: it finds the lock taken, skips the
    // monitor and goes from running straight to stopped.
    EXPECT_EQ(t.manager.states(),
              std::vector<unsigned>({class_service_status::start_pending, class_service_status::running,
                                     class_service_status::stopped}));
    EXPECT_EQ(t.events.entries(), QStringList({"AidServiceHost: Service stopped"}));
    EXPECT_FALSE(t.folder.log_texts().contains("... ... In Run WaitForSingleObject\n"));
}

// A failed handler registration ends the service before its first status report and before the
// monitor. The exit code is still 0, because the dispatch itself succeeded.
TEST(service_shell, without_its_control_handler_the_service_reports_nothing)
{
    rig t;
    t.manager.dispatches = true;
    t.manager.registers = false;
    class_aid_service service(t.parts);
    EXPECT_EQ(service.WinMain(""), 0);
    EXPECT_TRUE(t.manager.states().empty());
    EXPECT_EQ(t.monitor_runs, 0);
    EXPECT_EQ(t.events.entries(), QStringList({"AidServiceHost: Handler not installed"}));
    EXPECT_TRUE(t.folder.log_texts().contains("... ... RegisterServiceCtrlHandler unsuccessfully\n"));
}

// The limit is for the message alone, not the name in front of it: 300 characters are cut to 255,
// and with the 16 of "AidServiceHost: " the entry is 271 long.
TEST(service_shell, an_event_is_at_most_255_characters)
{
    rig t;
    class_aid_service service(t.parts);
    service.ReportServiceEvent(QString(300, 'e'));
    ASSERT_EQ(t.events.entries().size(), 1);
    EXPECT_EQ(t.events.entries().first(), "AidServiceHost: " + QString(255, 'e'));
}

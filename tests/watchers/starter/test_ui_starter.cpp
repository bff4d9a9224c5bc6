// The session launcher: the start on UI_MAIN_RUN and the switches it clears,
// the program named by APP_NAME, the pause while the session is locked or away,
// the at most 20 registration attempts, and the process it starts.
#include "class_process_starter_posix.h"
#include "class_service_ini.h"
#include "class_session_notification.h"
#include "class_ui_starter.h"
#include "test_events.h"
#include "watchers_program_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using watchers_test::program_folder;

namespace {

// Each step of a registration can be made to fail by its own flag. After a successful one the test
// holds the launcher's handler and can send it session codes as the system would.
class fake_sessions : public class_session_notification
{
public:
    bool loads = true;
    bool has_entry = true;
    bool registers = true;
    // Shows up in the launcher's log as the number after GetLastError.
    int error = 5;
    int attempts = 0;
    handler on_change;

    bool load() override { return loads; }
    bool find_entry() override { return has_entry; }
    // Failed attempts are counted too, as the limit of 20 is about attempts. On failure the
    // handler is dropped, so on_change stays empty and a test has to call the launcher's
    // on_session_change itself.
    bool register_session(handler h, int& e) override
    {
        ++attempts;
        if (!registers) {
            e = error;
            return false;
        }
        on_change = std::move(h);
        return true;
    }
    // Leaves on_change in place, so a test can still send codes after the launcher has unloaded.
    void unload() override {}
};

// Records a start even when it reports failure, so the size of paths is the number of attempts,
// not of successes.
class fake_starter : public class_process_starter
{
public:
    bool succeeds = true;
    QStringList paths;
    QStringList folders;
    bool start(const QString& path, const QString& folder) override
    {
        paths << path;
        folders << folder;
        return succeeds;
    }
};

// The name goes into the file unescaped: "\\trail_desk" in C++ is \trail_desk in the ini.
QByteArray ini_with(const QString& app_name)
{
    return "[CONFIG]\nAPP_NAME=" + app_name.toUtf8() + "\n[SWITCH]\nLOG_WRITE_ON=1\n";
}

// The entries behind the first occurrence of text: for a, b, c and b that is just c. When text is
// absent the list is empty, so a comparison with expected lines fails instead of passing by
// accident.
QStringList after(const QStringList& all, const QString& text)
{
    const int i = all.indexOf(text);
    return i < 0 ? QStringList() : all.mid(i + 1);
}

} // namespace

// The switches are cleared only after a start that worked, so a failing program keeps its request
// and is tried on every tick. Four ticks after the request make three attempts: two fail, the
// third succeeds, and the last finds nothing to do.
TEST(ui_starter, a_start_request_starts_the_program_from_the_launchers_folder_and_is_then_cleared)
{
    // The leading backslash is dropped, so the program expected below is trail_desk directly in
    // the folder.
    program_folder folder(ini_with("\\trail_desk"));
    fake_sessions sessions;
    fake_starter starter;
    class_ui_starter launcher(folder.ini(), sessions, starter);
    launcher.InitInstance();

    launcher.tick();
    EXPECT_TRUE(starter.paths.isEmpty()) << "no request, no start";

    // A 2 is a request as well as a 1, and a failed start leaves the 2 as it was.
    folder.set_state("SWITCH", "UI_MAIN_RUN", "2");
    folder.set_state("SWITCH", "DETECT_CDROM", "1");
    starter.succeeds = false;
    launcher.tick();
    launcher.tick();
    EXPECT_EQ(starter.paths.size(), 2) << "a failed start is tried again every tick";
    EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), "2");
    EXPECT_EQ(folder.state("SWITCH", "DETECT_CDROM"), "1") << "kept while the start fails";

    starter.succeeds = true;
    launcher.tick();
    ASSERT_EQ(starter.paths.size(), 3);
    EXPECT_EQ(starter.paths.last(), folder.path() + "/trail_desk");
    EXPECT_EQ(starter.folders.last(), folder.path());
    EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), "0");
    EXPECT_EQ(folder.state("SWITCH", "DETECT_CDROM"), "0");
    launcher.tick();
    EXPECT_EQ(starter.paths.size(), 3);

    const QString path = folder.path() + "/trail_desk";
    // Nine lines for three attempts, three each: the ticks without a request log nothing.
    EXPECT_EQ(after(folder.log_texts(), "InitInstance end"),
              QStringList({"... ... execute UI begin", path, "... ... execute UI Failed\n",
                           "... ... execute UI begin", path, "... ... execute UI Failed\n",
                           "... ... execute UI begin", path, "... ... execute UI OK\n"}));
}

// A name with a slash, a name of "..", an empty one and a lone backslash are refused. "td; rm -rf
// ~" is an odd but plain file name, handed on whole as one path. A refusal counts as a failed
// start: it is logged as such and the request stays at 1.
TEST(ui_starter, app_name_names_a_program_of_the_launchers_folder_and_nothing_else)
{
    struct row
    {
        QString app_name;
        bool started;
    };
    const row rows[] = {
        {"trail_desk", true}, {"td; rm -rf ~", true}, {"", false},         {"..", false},
        {"../bin/sh", false}, {"/bin/sh", false},     {"sub/prog", false}, {"\\", false},
    };
    for (const row& r : rows) {
        program_folder folder(ini_with(r.app_name));
        fake_sessions sessions;
        fake_starter starter;
        class_ui_starter launcher(folder.ini(), sessions, starter);
        folder.set_state("SWITCH", "UI_MAIN_RUN", "1");
        // The launch check works without InitInstance having been called.
        launcher.tick();
        EXPECT_EQ(starter.paths.size(), r.started ? 1 : 0) << qPrintable(r.app_name);
        if (r.started) {
            // value(0) gives an empty string when nothing was started, where first() on an empty
            // list would not be allowed.
            EXPECT_EQ(starter.paths.value(0), folder.path() + "/" + r.app_name);
        }
        EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), r.started ? "0" : "1") << qPrintable(r.app_name);
        EXPECT_EQ(folder.log_texts().last(),
                  r.started ? "... ... execute UI OK\n" : "... ... execute UI Failed\n");
    }
}

// 2 and 7 pause, 1 and 8 resume. 5 and 6 are logged and leave the state as their rows set it; 3,
// 4, 9 and 42 do not even get a log line.
TEST(ui_starter, session_changes_pause_and_resume_the_launcher)
{
    struct row
    {
        int code;
        bool paused_before;
        bool paused_after;
        QString log; // empty: none
    };
    const row rows[] = {
        {1, true, false, "WTS_CONSOLE_CONNECT"},
        {2, false, true, "WTS_CONSOLE_DISCONNECT"},
        {3, false, false, ""},
        {4, true, true, ""},
        {5, false, false, "WTS_SESSION_LOGON"},
        {6, true, true, "WTS_SESSION_LOGOFF"},
        {7, false, true, "WTS_SESSION_LOCK"},
        {8, true, false, "WTS_SESSION_UNLOCK"},
        {9, false, false, ""},
        {42, true, true, ""},
    };
    for (const row& r : rows) {
        program_folder folder(ini_with("trail_desk"));
        fake_sessions sessions;
        fake_starter starter;
        class_ui_starter launcher(folder.ini(), sessions, starter);
        launcher.InitInstance();
        // The rows send their codes through this handler, so without it the test cannot go on.
        ASSERT_TRUE(sessions.on_change);
        // A new launcher is not paused; a lock brings it into the other starting state.
        if (r.paused_before)
            sessions.on_change(7);
        // Counted after the preparing lock, so that its own log line is not taken for the row's.
        const int lines = folder.log_texts().size();
        sessions.on_change(r.code);
        EXPECT_EQ(launcher.is_paused(), r.paused_after) << r.code;
        EXPECT_EQ(folder.log_texts().mid(lines), r.log.isEmpty() ? QStringList() : QStringList(r.log))
            << r.code;
    }
}

// Registration is made to fail so that a tick has two visible jobs, another attempt and the launch
// check, and the pause can be seen to hold back both.
TEST(ui_starter, while_paused_a_tick_does_nothing_at_all)
{
    program_folder folder(ini_with("trail_desk"));
    fake_sessions sessions;
    sessions.registers = false;
    fake_starter starter;
    class_ui_starter launcher(folder.ini(), sessions, starter);
    launcher.InitInstance();
    ASSERT_EQ(sessions.attempts, 1);
    // Called directly because the failed registration left the fake without a handler.
    launcher.on_session_change(2);
    folder.set_state("SWITCH", "UI_MAIN_RUN", "1");
    for (int i = 0; i < 3; ++i)
        launcher.tick();
    EXPECT_EQ(sessions.attempts, 1) << "no registration attempt";
    EXPECT_TRUE(starter.paths.isEmpty()) << "no launch check";
    // Once resumed, a single tick does both: the second registration attempt and the start that
    // was asked for during the pause.
    launcher.on_session_change(1);
    launcher.tick();
    EXPECT_EQ(sessions.attempts, 2);
    EXPECT_EQ(starter.paths.size(), 1);
}

// InitInstance makes the first attempt and 19 ticks the rest; the last 11 of the 30 ticks add
// none. Reporting itself as registered after the twentieth is how the launcher shows that it has
// stopped trying.
TEST(ui_starter, registration_is_tried_20_times_then_given_up)
{
    program_folder folder(ini_with("trail_desk"));
    fake_sessions sessions;
    sessions.registers = false;
    fake_starter starter;
    class_ui_starter launcher(folder.ini(), sessions, starter);
    launcher.InitInstance();
    EXPECT_FALSE(launcher.is_registered());
    for (int i = 0; i < 30; ++i)
        launcher.tick();
    EXPECT_EQ(sessions.attempts, 20);
    EXPECT_TRUE(launcher.is_registered()) << "given up counts as registered";
    QStringList failures;
    for (const QString& t : folder.log_texts()) {
        if (t.startsWith("GetLastError"))
            failures << t;
    }
    ASSERT_EQ(failures.size(), 20);
    EXPECT_EQ(failures.first(), "GetLastError 5 times 1");
    EXPECT_EQ(failures.last(), "GetLastError 5 times 20");
    // Skips the "InitInstance begin" line and takes the four that follow. A failed first attempt
    // does not stop InitInstance from finishing.
    EXPECT_EQ(folder.log_texts().mid(1, 4),
              QStringList({"WTSRegisterSessionNotification begin", "GetLastError 5 times 1",
                           "InitMessage Error", "InitInstance end"}));
}

// The log shows how far a registration got: without a manager the begin line is absent, without an
// entry it is there but has no end line. Both failures add "InitMessage Error" and leave the
// launcher unregistered after this first attempt.
TEST(ui_starter, each_step_of_a_registration_is_logged)
{
    struct row
    {
        const char* what;
        bool loads, has_entry, registers;
        QStringList log;
    };
    const row rows[] = {
        {"registered",
         true,
         true,
         true,
         {"InitInstance begin", "WTSRegisterSessionNotification begin", "free hDllWtsapi32",
          "WTSRegisterSessionNotification end", "InitInstance end"}},
        {"no session manager to reach",
         false,
         true,
         true,
         {"InitInstance begin", "LoadLibraryW WtsApi32.dll Error", "InitMessage Error", "InitInstance end"}},
        {"no registration entry",
         true,
         false,
         true,
         {"InitInstance begin", "WTSRegisterSessionNotification begin", "InitMessage Error",
          "InitInstance end"}},
    };
    for (const row& r : rows) {
        program_folder folder(ini_with("trail_desk"));
        fake_sessions sessions;
        sessions.loads = r.loads;
        sessions.has_entry = r.has_entry;
        sessions.registers = r.registers;
        fake_starter starter;
        class_ui_starter launcher(folder.ini(), sessions, starter);
        launcher.InitInstance();
        EXPECT_EQ(folder.log_texts(), r.log) << r.what;
        EXPECT_EQ(launcher.is_registered(), r.loads && r.has_entry) << r.what;
    }
}

// No tick is called here: the launcher's own timer has to do it, which needs the event loop that
// pump_until runs.
TEST(ui_starter, a_request_made_while_locked_is_served_about_a_second_after_unlocking)
{
    program_folder folder(ini_with("trail_desk"));
    fake_sessions sessions;
    fake_starter starter;
    class_ui_starter launcher(folder.ini(), sessions, starter);
    launcher.InitInstance();
    sessions.on_change(7);
    folder.set_state("SWITCH", "UI_MAIN_RUN", "1");
    // 2500 ms covers more than one round of a timer of about a second, so a launcher that ignored
    // the lock would be caught.
    EXPECT_FALSE(td_test::pump_until([&] { return !starter.paths.isEmpty(); }, 2500))
        << "nothing while locked";
    QElapsedTimer t;
    t.start();
    sessions.on_change(8);
    EXPECT_TRUE(td_test::pump_until([&] { return !starter.paths.isEmpty(); }));
    // One round of the timer and some slack; a longer wait would mean that unlocking does not
    // bring the ticks back in time.
    EXPECT_LE(t.elapsed(), 1500);
    EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), "0");
}

// Starts a real helper program, which writes what it finds at its start into the out folder beside
// it. The program and its working folder are kept apart so that the report can tell which of the
// two became the cwd.
TEST(ui_starter, the_process_runs_the_program_alone_in_the_folder_with_signals_as_usual)
{
    QTemporaryDir dir;
    const QString program = dir.path() + "/report_start";
    ASSERT_TRUE(QFile::copy(REPORT_START, program));
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));
    QTemporaryDir work;

    // The launcher's own end signals are blocked while it runs.
    sigset_t set;
    // A child inherits the signal mask through fork and exec, so with SIGTERM blocked here the
    // report says sigterm_blocked=0 only if the starter resets the mask.
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigset_t old;
    pthread_sigmask(SIG_BLOCK, &set, &old);
    qputenv("TD_REPORT_EXIT", "1");
    class_process_starter_posix starter;
    const bool started = starter.start(program, work.path());
    // The variable and the mask are put back before the first check that can leave the test, so a
    // failed start does not carry them into later tests.
    qunsetenv("TD_REPORT_EXIT");
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ASSERT_TRUE(started);

    QStringList report;
    // start only tells that the program was launched; the report comes later, under a name that
    // holds the process id, hence the pattern.
    ASSERT_TRUE(td_test::pump_until([&] {
        const QStringList files = QDir(dir.path() + "/out").entryList({"start-*.txt"}, QDir::Files);
        if (files.isEmpty())
            return false;
        QFile f(dir.path() + "/out/" + files.first());
        f.open(QIODevice::ReadOnly);
        report = QString::fromUtf8(f.readAll()).split('\n');
        return true;
    }));
    EXPECT_TRUE(report.contains("cwd=" + work.path()));
    EXPECT_TRUE(report.contains("argc=1"));
    EXPECT_TRUE(report.contains("argv0=" + program));
    EXPECT_TRUE(report.contains("sigterm_blocked=0"));
    EXPECT_TRUE(report.contains("sigterm_default=1"));
    EXPECT_TRUE(report.contains("env=TD_REPORT_EXIT=1")) << "the launcher's environment";

    // Each of these has to come back as false to the caller, even where the trouble only shows
    // when the program is about to run.
    EXPECT_FALSE(starter.start(dir.path() + "/missing", work.path()));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(starter.start(program, work.path())) << "not executable";
    // Uses the original program, because the copy has just lost its execute permission and would
    // fail for that reason instead.
    EXPECT_FALSE(starter.start(REPORT_START, dir.path() + "/missing")) << "no such folder";
}

// The starter only says whether the start worked, so the process id is taken from the name of the
// report file and then looked up in /proc.
TEST(ui_starter, a_started_program_that_ends_is_reaped_at_once_not_left_defunct)
{
    QTemporaryDir dir;
    const QString program = dir.path() + "/report_start";
    ASSERT_TRUE(QFile::copy(REPORT_START, program));
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));

    qputenv("TD_REPORT_EXIT", "1");
    class_process_starter_posix starter;
    const bool started = starter.start(program, dir.path());
    qunsetenv("TD_REPORT_EXIT");
    ASSERT_TRUE(started);

    QString pid;
    ASSERT_TRUE(td_test::pump_until([&] {
        const QStringList files = QDir(dir.path() + "/out").entryList({"start-*.txt"}, QDir::Files);
        if (files.isEmpty())
            return false;
        // "start-4321.txt" without its first 6 and last 4 characters is "4321".
        pid = files.first().mid(6).chopped(4);
        return true;
    }));
    // Gone from /proc only once reaped: an ended, unreaped child stays there as a zombie.
    const QString proc = "/proc/" + pid;
    // Keeps the event loop running while it waits, within the time limit of pump_until.
    EXPECT_TRUE(td_test::pump_until([&] { return !QFile::exists(proc); }))
        << "the program is still " << (QFile::exists(proc) ? "defunct" : "?");
}

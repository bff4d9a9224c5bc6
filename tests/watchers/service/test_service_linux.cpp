// The service's Linux layers: the systemd unit installed and removed through
// systemctl in a test root, the notification socket, the XDG autostart entry,
// the installation and driver records, the console user from logind, and a
// program started as that user with every privilege given up.
#include "class_console_session_logind.h"
#include "class_install_state_linux.h"
#include "class_service_manager_systemd.h"
#include "class_startup_folder_xdg.h"
#include "class_user_process_posix.h"
#include "test_events.h"
#include "watchers_fake_logind.h"
#include "watchers_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace watchers_test;

namespace {

// A missing file reads as empty, so a comparison with a non-empty text also shows that the file
// exists.
QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Looks at a link itself and not at its target. When there is nothing at the path the result stays
// all zero, so a check of the mode fails instead of using stray values.
struct stat stat_of(const QString& path)
{
    struct stat st = {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

} // namespace

TEST(service_systemd, the_unit_runs_exactly_this_program)
{
    EXPECT_EQ(class_service_manager_systemd::unit_text("AidServiceHost", "/opt/trail desk/AidServiceHost"),
              "[Unit]\nDescription=AidServiceHost\n\n[Service]\nType=notify\n"
              "ExecStart=\"/opt/trail desk/AidServiceHost\"\n\n[Install]\nWantedBy=multi-user.target\n");
    struct row
    {
        QString path;
        QString word;
    };
    // Inside the quotes systemd would still expand '%' and '$', so both are doubled, and a quote
    // or backslash gets a backslash before it. A relative path gives an empty word, and so does a
    // line break, which would start a new line in the unit file.
    const row rows[] = {
        {"/opt/td/AidServiceHost", "\"/opt/td/AidServiceHost\""},
        {"/opt/100% \"td\"/a\\b", "\"/opt/100%% \\\"td\\\"/a\\\\b\""},
        {"/opt/$HOME/x", "\"/opt/$$HOME/x\""},
        {"relative/AidServiceHost", ""},
        {"/opt/td\n/x", ""},
    };
    for (const row& r : rows)
        EXPECT_EQ(class_service_manager_systemd::exec_word(r.path), r.word) << qPrintable(r.path);
    // The name becomes a file name in the unit folder. The backslash is allowed because systemd
    // itself writes escapes such as \x2d in unit names.
    for (const char* good : {"AidServiceHost", "trail-desk_aid", "a.b:c", "a\\x2d"})
        EXPECT_TRUE(class_service_manager_systemd::is_unit_name(good)) << good;
    // A slash could lead out of the unit folder, and the last name has a letter outside ASCII.
    for (const char* bad : {"", "../x", "a/b", "a b", ".hidden", "a\nb", "na\xc3\xafve"})
        EXPECT_FALSE(class_service_manager_systemd::is_unit_name(QString::fromUtf8(bad))) << bad;
    // With a name that is refused there is no text at all, so a caller cannot write half a unit.
    EXPECT_TRUE(class_service_manager_systemd::unit_text("a/b", "/x").isEmpty());
}

TEST(service_systemd, a_unit_is_installed_and_removed_through_systemctl_in_a_test_root)
{
    if (!QFileInfo("/usr/bin/systemctl").isExecutable() && !QFileInfo("/bin/systemctl").isExecutable())
        GTEST_SKIP() << "no systemctl";
    QTemporaryDir root;
    // All paths of this manager lie below the temporary root, so the test does not touch the units
    // of the machine it runs on.
    class_service_manager_systemd manager(root.path());
    EXPECT_FALSE(manager.open_manager()) << "no unit folder in the root";
    ASSERT_TRUE(QDir().mkpath(root.path() + "/etc/systemd/system"));
    // The same object now succeeds, so the folder is looked for at each call and not remembered
    // from the failure above.
    ASSERT_TRUE(manager.open_manager());
    EXPECT_FALSE(manager.exists("td_test_aid"));
    ASSERT_TRUE(manager.create("td_test_aid", "/opt/td/AidServiceHost"));
    const QString unit = root.path() + "/etc/systemd/system/td_test_aid.service";
    EXPECT_EQ(read_all(unit),
              class_service_manager_systemd::unit_text("td_test_aid", "/opt/td/AidServiceHost"));
    // The mode is compared exactly: readable by all and writable by the owner alone.
    EXPECT_EQ(stat_of(unit).st_mode & 07777, 0644u);
    const QString wants = root.path() + "/etc/systemd/system/multi-user.target.wants/td_test_aid.service";
    // isSymLink asks about the link itself, so the answer does not depend on whether its target
    // can be reached from outside the test root.
    EXPECT_TRUE(QFileInfo(wants).isSymLink()) << "enabled: it starts with the system";
    EXPECT_TRUE(manager.exists("td_test_aid"));
    EXPECT_FALSE(manager.start("td_test_aid")) << "no service manager runs in a test root";
    EXPECT_FALSE(manager.stop("td_test_aid"));
    // A name that leaves the folder is refused, and so is a program path that does not begin with
    // a slash.
    EXPECT_FALSE(manager.create("../td", "/opt/td/AidServiceHost"));
    EXPECT_FALSE(manager.create("td_other", "opt/td/AidServiceHost"));

    EXPECT_TRUE(manager.remove("td_test_aid"));
    EXPECT_FALSE(QFileInfo::exists(unit));
    // A link whose target is gone would count as missing for exists(), but isSymLink still sees
    // it, so a leftover wants link is caught.
    EXPECT_FALSE(QFileInfo(wants).isSymLink());
    EXPECT_FALSE(manager.exists("td_test_aid"));
    EXPECT_FALSE(manager.remove("td_test_aid")) << "nothing left to remove";
}

TEST(service_systemd, the_status_goes_to_the_notification_socket)
{
    for (bool abstract : {false, true}) {
        QTemporaryDir dir;
        // The '@' is how NOTIFY_SOCKET marks an abstract address. Such names are shared by the
        // whole network namespace and lie in no folder, so the process number keeps parallel runs
        // apart.
        const QByteArray path = abstract ? "@td_notify_" + QByteArray::number(::getpid())
                                         : QFile::encodeName(dir.path() + "/notify");
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        // In the address itself the '@' is a zero byte. The variable keeps the '@', and the
        // manager has to make the same change to reach this socket.
        if (abstract)
            addr.sun_path[0] = '\0';
        // The length counts just the bytes of the name. In an abstract address each counted byte
        // belongs to the name, so passing the size of the whole structure would bind a different
        // one.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr),
                         socklen_t(offsetof(sockaddr_un, sun_path) + path.size())),
                  0);
        // The variable is in place before the manager is made, so the order holds whether it is
        // read then or at the report.
        qputenv("NOTIFY_SOCKET", path);
        class_service_manager_systemd manager;
        class_service_status s;
        s.state = class_service_status::running;
        EXPECT_TRUE(manager.report_status(s));
        s.state = class_service_status::stop_pending;
        EXPECT_TRUE(manager.report_status(s));
        char buffer[256];
        // Both datagrams are queued by the time report_status returns, so there is nothing to wait
        // for. A missing one gives -1 at once, which max turns into an empty text, and the
        // comparison fails instead of the test hanging.
        ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        EXPECT_EQ(QByteArray(buffer, int(std::max<ssize_t>(n, 0))), "READY=1\nSTATUS=Running") << abstract;
        n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        EXPECT_EQ(QByteArray(buffer, int(std::max<ssize_t>(n, 0))), "STOPPING=1\nSTATUS=Stopping")
            << abstract;
        ::close(fd);
    }
    // Without the variable nobody is listening: a report fails, and the dispatcher refuses to run
    // the service's main. Unsetting it also keeps later tests from writing to a closed socket.
    qunsetenv("NOTIFY_SOCKET");
    class_service_manager_systemd manager;
    EXPECT_FALSE(manager.report_status(class_service_status()));
    EXPECT_FALSE(manager.run_dispatcher("AidServiceHost", [] {})) << "not started by systemd";
}

TEST(service_startup_folder, the_autostart_entry_starts_the_program_in_its_folder_for_every_user)
{
    QTemporaryDir root;
    class_startup_folder_xdg startup(root.path());
    ASSERT_TRUE(
        startup.create_shortcut("Roamlet", "/opt/trail desk/trail_desk", "/opt/trail desk", "trail_desk"));
    const QString entry = root.path() + "/etc/xdg/autostart/Roamlet.desktop";
    EXPECT_EQ(read_all(entry), "[Desktop Entry]\nType=Application\nName=Roamlet\nComment=trail_desk\n"
                               "Exec=\"/opt/trail desk/trail_desk\"\nPath=/opt/trail desk\nTerminal=false\n");
    EXPECT_EQ(stat_of(entry).st_mode & 07777, 0644u);

    // A file replaced by a new one would normally get another inode number, so the same number
    // after the second call shows that the entry was left in place.
    const ino_t first = stat_of(entry).st_ino;
    ASSERT_TRUE(
        startup.create_shortcut("Roamlet", "/opt/trail desk/trail_desk", "/opt/trail desk", "trail_desk"));
    EXPECT_EQ(stat_of(entry).st_ino, first) << "an entry that says the same is not written again";

    // Exec is escaped twice: first as a quoted argument, then as a desktop entry string, which
    // doubles each backslash. "$x" becomes "\$x" and then "\\$x", and a single backslash ends up
    // as four. Path gets the second step alone, so its backslash becomes two. '%' is doubled, and
    // an empty description leaves out the Comment line.
    EXPECT_EQ(
        class_startup_folder_xdg::entry_text("T", "/o/100% $x \"q\" `c` \\b", "/o/a\\b", ""),
        "[Desktop Entry]\nType=Application\nName=T\n"
        "Exec=\"/o/100%% \\\\$x \\\\\"q\\\\\" \\\\`c\\\\` \\\\\\\\b\"\nPath=/o/a\\\\b\nTerminal=false\n");
    EXPECT_TRUE(class_startup_folder_xdg::entry_text("T", "relative", "/o", "").isEmpty());
    // A line break in the path would add an Exec line of its own, so the whole entry is refused.
    EXPECT_TRUE(class_startup_folder_xdg::entry_text("T", "/o/x\nExec=/bin/sh", "/o", "").isEmpty());
    // The title becomes the file's name, so an empty one or one with a slash or dots that lead
    // elsewhere must not be used.
    for (const char* title : {"", "..", "../../etc/profile", "a/b"})
        EXPECT_FALSE(startup.create_shortcut(title, "/opt/td/trail_desk", "/opt/td", "")) << title;

    EXPECT_TRUE(startup.delete_shortcut("Roamlet"));
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_TRUE(startup.delete_shortcut("Roamlet")) << "a missing entry is no error";
    // Deleting checks the title too, or it could remove a file outside the autostart folder. A
    // missing entry, by contrast, counts as success.
    EXPECT_FALSE(startup.delete_shortcut("../Roamlet"));
    // Hidden files are listed as well, since a temporary file may begin with a dot.
    EXPECT_EQ(QDir(root.path() + "/etc/xdg/autostart")
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList())
        << "no temporary file is left";
}

TEST(service_install_state, installed_means_a_trusted_installation_with_its_desktop_program)
{
    program_folder folder("[CONFIG]\nAPP_NAME=trail_desk\n");
    // One object is asked at each stage, so the answers must follow the files as they are now.
    class_install_state_linux install(folder.ini());
    EXPECT_FALSE(install.is_app_installed()) << "the desktop program is missing";
    QFile program(folder.path() + "/trail_desk");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    EXPECT_FALSE(install.is_app_installed()) << "not executable";
    // The owner's execute bit is the one thing still missing, and the answer turns with it.
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(install.is_app_installed());
    QString where;
    EXPECT_TRUE(install.install_location(where));
    EXPECT_EQ(where, folder.path());

    ::chmod(QFile::encodeName(folder.path() + "/Service.ini").constData(), 0666);
    EXPECT_FALSE(install.is_app_installed()) << "installation data anyone can change";
    // The location is withheld together with the installed state, so a caller cannot go on to use
    // a folder whose data it may not trust.
    EXPECT_FALSE(install.install_location(where));
}

TEST(service_install_state, driver_devices_are_bound_usb_interfaces_or_registered_ports)
{
    program_folder folder("[CONFIG]\nAPP_NAME=trail_desk\n");
    QTemporaryDir registry;
    class_install_state_linux install(folder.ini(), registry.path());
    // The registry has no such folder yet, which means no devices and is no error.
    EXPECT_FALSE(install.driver_devices_present("registry:roamlet_serial"));
    ASSERT_TRUE(QDir().mkpath(registry.path() + "/roamlet_serial"));
    // The mode of a new folder depends on the umask, which may leave it writable by its group.
    // Setting it exactly keeps the later refusal tied to the 0777 alone.
    QFile::setPermissions(registry.path() + "/roamlet_serial",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile entry(registry.path() + "/roamlet_serial/emu-1-1-diag");
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("FriendlyName=Roamlet USB Diagnostic Port\nPortName=/dev/pts/9\n");
    entry.close();
    EXPECT_TRUE(install.driver_devices_present("registry:roamlet_serial"));
    // The name after the colon is compared without regard to case, although the folder's name is
    // in small letters.
    EXPECT_TRUE(install.driver_devices_present("registry:ROAMLET_SERIAL"));
    EXPECT_FALSE(install.driver_devices_present("registry:other"));
    ::chmod(QFile::encodeName(registry.path() + "/roamlet_serial").constData(), 0777);
    EXPECT_FALSE(install.driver_devices_present("registry:roamlet_serial")) << "a folder anyone can fill";
    // A location is a kind, a colon and a name. A missing kind, a missing name, an unknown kind
    // and a driver that is not there all answer no.
    for (const char* location :
         {"", "roamlet_serial", "registry:", ":x", "sysfs:td_no_such_driver", "other:x"})
        EXPECT_FALSE(install.driver_devices_present(location)) << location;
}

TEST(service_console_session, the_console_user_is_the_one_of_seat0s_active_local_session)
{
    // The fake logind and the console session meet on a bus of their own, so the result does not
    // depend on who is logged on at this machine.
    private_bus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon did not start";
    fake_logind logind(bus.address());
    ASSERT_TRUE(logind.registered());
    class_console_session_logind console(bus.address());
    class_console_user user;
    ASSERT_TRUE(console.console_user(user));
    // The fake's session data starts out with user 0 at display :7. The name and home come from
    // the account with that number, not from the session.
    EXPECT_EQ(user.uid, 0u);
    EXPECT_EQ(user.name, "root");
    EXPECT_EQ(user.display, ":7");
    EXPECT_FALSE(user.home.isEmpty());

    struct row
    {
        const char* what;
        std::function<void(fake_logind::session_data&)> change;
    };
    const row rows[] = {
        {"nobody at the seat", [](fake_logind::session_data& d) { d.seat_has_session = false; }},
        {"a greeter", [](fake_logind::session_data& d) { d.session_class = "greeter"; }},
        {"a remote session", [](fake_logind::session_data& d) { d.remote = true; }},
        {"a user without an account", [](fake_logind::session_data& d) { d.uid = 4000000; }},
    };
    for (const row& r : rows) {
        // Each row starts from fresh, acceptable data and changes one thing, so the refusal can
        // have no other cause.
        fake_logind::session_data d;
        r.change(d);
        logind.set(d);
        // `user` still holds root from the success above, so the returned value is what tells a
        // refusal.
        EXPECT_FALSE(console.console_user(user)) << r.what;
    }
    // A bus that cannot be reached answers no, the same as an empty seat.
    class_console_session_logind nowhere("unix:path=/nonexistent");
    EXPECT_FALSE(nowhere.console_user(user));
}

TEST(service_user_process, a_program_runs_as_the_console_user_with_every_privilege_given_up)
{
    // Changing to another user's number is permitted to root, so without it the start could not be
    // tried at all.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving up privileges needs root";
    class_console_user nobody;
    ASSERT_TRUE(class_console_session_logind::account(65534, nobody));
    // The display belongs to the session and not to the account, so it is filled in separately.
    nobody.display = ":3";

    // The program's folder is root's alone; what it writes goes to out/.
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString program = dir.path() + "/report_start";
    // REPORT_START is the path of a helper that writes down how it was started. It is copied so
    // that the modes of the file and its folder can be changed below.
    ASSERT_TRUE(QFile::copy(REPORT_START, program));
    ::chmod(QFile::encodeName(program).constData(), 0755);
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));
    ::chmod(QFile::encodeName(dir.path() + "/out").constData(), 0777);

    class_user_process_posix process;
    // A descriptor the service left inheritable.
    const int inheritable = ::open("/dev/null", O_RDONLY);
    ASSERT_TRUE(process.start_as(nobody, program));
    ::close(inheritable);
    QStringList report;
    // The program runs on its own after start_as returns, so its report is waited for.
    ASSERT_TRUE(td_test::pump_until([&] {
        const QStringList files = QDir(dir.path() + "/out").entryList({"start-*.txt"}, QDir::Files);
        if (files.isEmpty())
            return false;
        report = QString::fromUtf8(read_all(dir.path() + "/out/" + files.first())).split('\n');
        return true;
    }));
    // All three user numbers have to change. If one stayed 0, the program could take root's rights
    // back.
    EXPECT_TRUE(report.contains("uid=65534 65534 65534"));
    EXPECT_TRUE(report.contains(QString("gid=%1 %1 %1").arg(nobody.gid)));
    // The word boundaries match a group 0 standing alone and not the 0 in a number such as 100.
    EXPECT_FALSE(report.filter(QRegularExpression("^groups=.*\\b0\\b")).size()) << "root's groups are gone";
    EXPECT_TRUE(report.contains("cwd=/"));
    EXPECT_TRUE(report.contains("argc=1"));
    // The program leads a session of its own, so it is not tied to that of the service.
    EXPECT_TRUE(report.contains("sid_is_pid=1"));
    // A blocked signal stays blocked across exec, so the service's mask has to be cleared, or the
    // program could not be ended with SIGTERM.
    EXPECT_TRUE(report.contains("sigterm_blocked=0"));
    // mid(4) drops "fds=". If the line is missing, value(0) gives an empty text and the comparison
    // fails. The numbers are sorted because their order in the report does not matter.
    QStringList fds = report.filter("fds=").value(0).mid(4).split(' ');
    fds.sort();
    EXPECT_EQ(fds, QStringList({"0", "1", "2"})) << "nothing of the service stays open";
    QStringList env = report.filter(QRegularExpression("^env="));
    env.sort();
    // The whole list is compared, so one variable inherited from the service is enough to fail.
    QStringList expected = {"env=DISPLAY=:3",
                            "env=HOME=" + nobody.home,
                            "env=LOGNAME=" + nobody.name,
                            "env=PATH=/usr/local/bin:/usr/bin:/bin",
                            "env=SHELL=" + nobody.shell,
                            "env=USER=" + nobody.name};
    expected.sort();
    EXPECT_EQ(env, expected) << "nothing of the service's environment";

    EXPECT_FALSE(process.start_as(nobody, dir.path() + "/missing"));
    ::chmod(QFile::encodeName(program).constData(), 0757);
    // 0757 gives all others write permission on the file. The mode is put back before the folder
    // is opened up, so each refusal has a single cause.
    EXPECT_FALSE(process.start_as(nobody, program)) << "a program anyone can change";
    ::chmod(QFile::encodeName(program).constData(), 0755);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    // The file itself is in order again, but in a folder anyone can write, it could be swapped for
    // another between the check and the start.
    EXPECT_FALSE(process.start_as(nobody, program)) << "a program anyone can replace";
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(process.start_as(nobody, "report_start")) << "a relative path";
}

// AidServiceHost as it runs: installed and removed through systemctl in a test
// root, and run as a service under a stand-in for systemd's notification
// socket, where it notices the simulated device and its driver, asks for the
// desktop program, keeps the autostart entry and stops on SIGTERM.
#include "emulator_fixture.h"
#include "test_events.h"
#include "test_paths.h"
#include "watchers_program_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using watchers_test::program_folder;

namespace {

// A missing or unreadable file gives an empty array, so a contains check on it simply fails.
QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// systemd's side of the notification socket.
class notify_socket
{
public:
    // Binds a datagram socket in a temporary directory. This has to happen before the service
    // starts, since its messages need a receiver; a failed bind is kept in is_bound for the test
    // to assert on.
    notify_socket()
    {
        socket_path = dir.path() + "/notify";
        fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(socket_path);
        std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
        is_bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~notify_socket() { ::close(fd); }
    bool bound() const { return is_bound; }
    QString path() const { return socket_path; }
    // Every message so far.
    QStringList messages()
    {
        char buffer[4096];
        ssize_t n;
        // MSG_DONTWAIT makes recv fail as soon as the queue is empty, so the call never blocks and
        // pump_until can repeat it. Each datagram is one message, and all are kept in received, so
        // a later check still finds the earlier ones.
        while ((n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            received << QString::fromUtf8(buffer, int(n));
        return received;
    }

private:
    QTemporaryDir dir;
    QString socket_path;
    int fd = -1;
    bool is_bound = false;
    QStringList received;
};

// Each test gets its own system root and program folder, both removed afterwards, and runs a copy
// of AidServiceHost from that folder. The copy therefore works with the ini below and writes its
// log there.
class service_program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so machines without systemctl
        // report a skip and no failure.
        if (!QFileInfo("/usr/bin/systemctl").isExecutable() && !QFileInfo("/bin/systemctl").isExecutable())
            GTEST_SKIP() << "no systemctl";
        ASSERT_TRUE(QDir().mkpath(root.path() + "/etc/systemd/system"));
        program = folder.copy_program("AidServiceHost");
        env = QProcessEnvironment::systemEnvironment();
        // Moves the unit files and the autostart entry below the temporary root, so the machine's
        // own /etc is left alone.
        env.insert("TD_SYSTEM_ROOT", root.path());
        // The test run may itself be under systemd and have inherited a socket. Without this the
        // program would report to that one; the service test puts in its own.
        env.remove("NOTIFY_SOCKET");
    }
    // Runs the program to its end with at most one switch; an empty command means no argument at
    // all. The result is the exit code, or -1 when it has not finished after 30 seconds and -2
    // after a crash, neither of which can be mistaken for the codes 0, 1 and 2 expected below.
    int run(const QString& command)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(program, command.isEmpty() ? QStringList() : QStringList(command));
        if (!p.waitForFinished(30000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }

    QTemporaryDir root;
    // SERVICE_NAME gives the unit its file name, td_test_aid.service, and APP_TITLE gives the
    // autostart entry its name, Roamlet.desktop. DEFAULT_PARA and DRIVER_LOCATION1 point at the
    // simulated device instead of a USB one.
    program_folder folder{"[CONFIG]\nSERVICE_NAME=td_test_aid\nDEFAULT_PARA=ROAMLET_SERIAL\n"
                          "DRIVER_LOCATION1=registry:roamlet_serial\nAPP_TITLE=Roamlet\nAPP_NAME=trail_desk\n"
                          "[SWITCH]\nDETECT_NETCARD=1\nDETECT_AUTOSTART=1\nLOG_WRITE_ON=1\n"};
    QString program;
    QProcessEnvironment env;
};

} // namespace

TEST_F(service_program, installs_and_removes_its_unit_in_a_test_root)
{
    const QString unit = root.path() + "/etc/systemd/system/td_test_aid.service";
    const QString wants = root.path() + "/etc/systemd/system/multi-user.target.wants/td_test_aid.service";
    EXPECT_EQ(run("/install"), 2) << "installed; nothing can be started in a test root";
    EXPECT_TRUE(read_all(unit).contains("ExecStart=\"" + QFile::encodeName(program) + "\"\n"));
    EXPECT_TRUE(QFileInfo(wants).isSymLink());
    QStringList log = folder.log_texts();
    EXPECT_TRUE(log.contains("... ... CreateService successfully\n"));
    EXPECT_TRUE(log.contains("... ... StartService unsuccessfully\n"));

    // The upper-case switch is accepted like the lower-case one. The log still holds a single
    // CreateService line from the first run, which shows that the unit was not created again.
    EXPECT_EQ(run("/INSTALL"), 2) << "already installed: only the start is tried";
    EXPECT_EQ(folder.log_texts().count("... ... CreateService successfully\n"), 1);

    EXPECT_EQ(run("/uninstall"), 0);
    EXPECT_FALSE(QFileInfo::exists(unit));
    // isSymLink and not exists: once the unit is gone, a link left behind would dangle, and exists
    // reports false for a dangling link.
    EXPECT_FALSE(QFileInfo(wants).isSymLink());
    log = folder.log_texts();
    EXPECT_TRUE(log.contains("... ... Found service\n"));
    EXPECT_TRUE(log.contains("... ...Service be deleted\n"));
    EXPECT_EQ(run("/uninstall"), 0) << "nothing to remove is no failure";
    EXPECT_TRUE(folder.log_texts().contains("... ...Not found service\n"));

    EXPECT_EQ(run("/status"), 1) << "no switch: a service process outside systemd";
    EXPECT_EQ(run(""), 1);
}

TEST_F(service_program, runs_as_a_service_noticing_the_simulated_device_until_sigterm)
{
    td_test::emulator_fixture emu;
    ASSERT_TRUE(emu.ok()) << qPrintable(emu.error());
    ASSERT_TRUE(QFile::link(td_test::dist_dir() + "/trail_desk", folder.path() + "/trail_desk"));
    notify_socket notify;
    ASSERT_TRUE(notify.bound());
    env.insert("NOTIFY_SOCKET", notify.path());
    // Leads the service to the emulator's simulated ports, where it finds both the device and its
    // driver.
    env.insert("TRAIL_DESK_PORT_REGISTRY", emu.registry_dir());

    QProcess service;
    service.setProcessEnvironment(env);
    service.setProcessChannelMode(QProcess::ForwardedChannels);
    service.start(program, QStringList());
    ASSERT_TRUE(service.waitForStarted());
    // The service has to report READY before anything else is checked. A message is compared as a
    // whole, so both lines must arrive in one datagram.
    EXPECT_TRUE(td_test::pump_until([&] { return notify.messages().contains("READY=1\nSTATUS=Running"); }));

    // The device on the first pass, its driver's ports on the second.
    EXPECT_TRUE(td_test::pump_until([&] {
        return folder.log_texts().contains("find modem vendor drivers, set UI_MAIN_RUN equal 1.\n");
    }));
    const QStringList log = folder.log_texts();
    const int device_at = log.indexOf("find Norvik general drivers, set UI_MAIN_RUN equal 1.\n");
    EXPECT_GE(device_at, 0);
    // A newly seen device ends the sampling of its pass, so the driver can only be reported in a
    // later one and its line must come second.
    EXPECT_GT(log.indexOf("find modem vendor drivers, set UI_MAIN_RUN equal 1.\n"), device_at);
    EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), "1");
    EXPECT_EQ(folder.state("SWITCH", "DETECT_CDROM"), "1");
    // Only the start is compared, because the rest of the id belongs to the emulator instance.
    EXPECT_TRUE(folder.state("CONFIG", "CUR_DEV_PARA").startsWith("ROAMLET_SERIAL\\emu-"))
        << qPrintable(folder.state("CONFIG", "CUR_DEV_PARA"));
    const QByteArray entry = read_all(root.path() + "/etc/xdg/autostart/Roamlet.desktop");
    EXPECT_TRUE(entry.contains("Exec=\"" + QFile::encodeName(folder.path()) + "/trail_desk\"\n"))
        << entry.constData();

    // A second service process finds the run lock taken and stops by itself.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, QStringList());
    ASSERT_TRUE(second.waitForFinished(5000));
    // Finding the lock taken counts as a normal end with code 0, and the process that holds it
    // must go on running.
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(service.state(), QProcess::Running);

    QElapsedTimer t;
    t.start();
    // Sends SIGTERM, the signal that systemctl stop uses by default. The service has to leave its
    // loop and end with code 0; being killed by the signal would show up as CrashExit.
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(5000));
    EXPECT_LT(t.elapsed(), 1000) << "within a step of the monitor's wait";
    EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(service.exitCode(), 0);
    EXPECT_TRUE(notify.messages().contains("STOPPING=1\nSTATUS=Stopping"));
    EXPECT_TRUE(notify.messages().contains("STATUS=Stopped"));
    const QStringList end = folder.log_texts();
    // Each layer logs its own way out, from the stop control to WinMain. The loop checks that
    // every line is there, not their order.
    for (const char* line : {"... ... SERVICE_CONTROL_STOP\n", "Left StartMonitorNetCardThread.\n",
                             "Left Run, so found signal\n", "Left ServiceMain\n", "Left WinMain\n"})
        EXPECT_TRUE(end.contains(line)) << line;
}

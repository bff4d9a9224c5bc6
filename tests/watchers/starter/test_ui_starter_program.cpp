// UiStarter as it runs, in a program folder of its own beside trail_desk: it
// starts trail_desk from that folder when UI_MAIN_RUN asks for it and clears
// the switches; a second launcher in the same session ends at once.
#include "test_events.h"
#include "test_paths.h"
#include "watchers_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

using watchers_test::program_folder;

namespace {

// The processes running the program file, with their working folders.
QList<QPair<qint64, QString>> processes_of(const QString& program)
{
    QList<QPair<qint64, QString>> found;
    const QString target = QFileInfo(program).canonicalFilePath();
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 n = pid.toLongLong(&ok);
        if (ok && QFileInfo("/proc/" + pid + "/exe").symLinkTarget() == target)
            found << qMakePair(n, QFileInfo("/proc/" + pid + "/cwd").symLinkTarget());
    }
    return found;
}

} // namespace

TEST(ui_starter_program, starts_trail_desk_from_its_folder_when_asked)
{
    const QString dist = td_test::dist_dir();
    program_folder folder("[CONFIG]\nAPP_NAME=trail_desk\n[SWITCH]\nLOG_WRITE_ON=1\n");
    const QString launcher_path = folder.copy_program("UiStarter");
    // trail_desk's code and resources are the build's; its settings this folder's own.
    ASSERT_TRUE(QFile::link(dist + "/trail_desk", folder.path() + "/trail_desk"));
    for (const char* part : {"resource", "ui_plugins", "ext_plugins"})
        ASSERT_TRUE(QFile::link(dist + "/" + part, folder.path() + "/" + part));
    ASSERT_EQ(QProcess::execute("cp", {"-r", dist + "/config", folder.path() + "/config"}), 0);

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TD_PROGRAM_DIR", folder.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("TMPDIR", home.path());
    env.insert("TRAIL_DESK_PORT_REGISTRY", home.path() + "/ports");
    env.insert("XDG_SESSION_ID", "test");
    QProcess launcher;
    launcher.setProcessEnvironment(env);
    launcher.setProcessChannelMode(QProcess::ForwardedChannels);
    launcher.start(launcher_path, QStringList());
    ASSERT_TRUE(launcher.waitForStarted());
    ASSERT_TRUE(td_test::pump_until([&] { return folder.log_texts().contains("WinMain InitInstance OK"); }));

    // A second launcher in the same session ends at once.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(launcher_path, QStringList());
    ASSERT_TRUE(second.waitForFinished(3000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(folder.log_texts().count("WinMain Enter"), 2);
    EXPECT_EQ(folder.log_texts().count("WinMain CreateMutex OK"), 1);

    auto in_folder = [&] {
        for (const auto& p : processes_of(dist + "/trail_desk")) {
            if (p.second == folder.path())
                return p.first;
        }
        return qint64(0);
    };
    td_test::pump(1200); // longer than the starter's look: a start would come within it
    EXPECT_EQ(in_folder(), 0) << "nothing started without a request";
    folder.set_state("SWITCH", "DETECT_CDROM", "1");
    folder.set_state("SWITCH", "UI_MAIN_RUN", "1");
    qint64 started = 0;
    EXPECT_TRUE(td_test::pump_until([&] { return (started = in_folder()) != 0; }))
        << "trail_desk running in the launcher's folder";
    EXPECT_TRUE(td_test::pump_until([&] { return folder.log_texts().contains("... ... execute UI OK\n"); }));
    EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), "0");
    EXPECT_EQ(folder.state("SWITCH", "DETECT_CDROM"), "0");
    EXPECT_TRUE(folder.log_texts().contains(folder.path() + "/trail_desk"));

    ASSERT_NE(started, 0);
    // Still running a second later: the program did start, it did not just end.
    td_test::pump(1000);
    EXPECT_EQ(in_folder(), started);

    ::kill(pid_t(started), SIGTERM);
    launcher.terminate();
    ASSERT_TRUE(launcher.waitForFinished(3000));
    EXPECT_EQ(launcher.exitCode(), 0);
    EXPECT_TRUE(td_test::pump_until([&] { return in_folder() == 0; })) << "trail_desk ended on SIGTERM";
}

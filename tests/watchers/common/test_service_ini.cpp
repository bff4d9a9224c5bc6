// The Service.ini operations of the watcher programs: where each key lives,
// installation data that others could change, the 1023-character texts, and
// the debug log's lines.
#include "class_service_ini.h"
#include "watchers_program_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using watchers_test::program_folder;

namespace {

// CUR_DEV_PARA and UI_MAIN_RUN are planted here on purpose. They are runtime keys, so a read that
// fell back to this file would return "from the installation" or 1 instead of the caller's
// default.
const QByteArray installation = "[CONFIG]\n"
                                "DEFAULT_PARA=ROAMLET_SERIAL\n"
                                "APP_NAME=trail_desk\n"
                                "CUR_DEV_PARA=from the installation\n"
                                "[SWITCH]\n"
                                "DETECT_NETCARD=1\n"
                                "LOG_WRITE_ON=1\n"
                                "UI_MAIN_RUN=1\n";

// A file that cannot be opened gives the same empty array as an empty file, so a comparison of two
// results says something only when the file is known to exist.
QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int chmod_path(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode);
}

} // namespace

TEST(service_ini, runtime_keys_live_in_the_state_file_and_the_rest_in_the_installations)
{
    program_folder folder(installation);
    class_service_ini& ini = folder.ini();
    EXPECT_EQ(ini.ini_path(), folder.path() + "/Service.ini");
    EXPECT_EQ(ini.state_ini_path(), folder.state_dir() + "/Service.ini");
    EXPECT_EQ(ini.log_path(), folder.state_dir() + "/Autonorvikmon.txt");

    EXPECT_EQ(ini.GetConfigItemString("CONFIG", "DEFAULT_PARA", ""), "ROAMLET_SERIAL");
    EXPECT_EQ(ini.GetConfigItemInt("SWITCH", "DETECT_NETCARD", 0), 1);
    // Runtime keys are never taken from the installation's file.
    EXPECT_EQ(ini.GetConfigItemInt("SWITCH", "UI_MAIN_RUN", 0), 0);
    EXPECT_EQ(ini.GetConfigItemString("CONFIG", "CUR_DEV_PARA", ""), "");

    EXPECT_TRUE(ini.SetConfigItemInt("SWITCH", "UI_MAIN_RUN", 1));
    // The section and key are in small letters here, so the test for a runtime key has to ignore
    // case for this write to be accepted.
    EXPECT_TRUE(ini.SetConfigItemInt("switch", "detect_cdrom", 1));
    EXPECT_TRUE(ini.SetConfigItemString("CONFIG", "CUR_DEV_PARA", "USB\\VID_12D1&PID_1506"));
    EXPECT_TRUE(ini.SetConfigItemInt("CONFIG", "DEVICE_ACTION", 0));
    EXPECT_EQ(ini.GetConfigItemInt("SWITCH", "UI_MAIN_RUN", 0), 1);
    // This looks the value up through the test folder instead of the object that wrote it. The
    // backslash and the '&' must come back unchanged.
    EXPECT_EQ(folder.state("CONFIG", "CUR_DEV_PARA"), "USB\\VID_12D1&PID_1506");

    // The programs never write installation data.
    const QByteArray before = read_all(ini.ini_path());
    // A refused write has to return false, leave the installation's file byte for byte as it was,
    // and not end up in the state file either, where it would be kept without ever being the value
    // in force.
    EXPECT_FALSE(ini.SetConfigItemString("CONFIG", "APP_NAME", "sh"));
    EXPECT_FALSE(ini.SetConfigItemInt("SWITCH", "LOG_WRITE_ON", 0));
    EXPECT_EQ(read_all(ini.ini_path()), before);
    EXPECT_EQ(folder.state("CONFIG", "APP_NAME"), "");
}

TEST(service_ini, without_service_ini_every_switch_reads_0_and_every_text_empty)
{
    program_folder folder;
    class_service_ini& ini = folder.ini();
    for (const char* key :
         {"UI_MAIN_RUN", "DETECT_CDROM", "DETECT_NETCARD", "DETECT_AUTOSTART", "LOG_WRITE_ON"})
        EXPECT_EQ(ini.GetConfigItemInt("SWITCH", key, 0), 0) << key;
    for (const char* key : {"DEFAULT_PARA", "SERVICE_NAME", "APP_NAME", "APP_TITLE", "CUR_DEV_PARA"})
        EXPECT_EQ(ini.GetConfigItemString("CONFIG", key, ""), "") << key;
    // LOG_WRITE_ON reads as 0 when there is no file, so this call must not even create an empty
    // log.
    ini.WriteLog("nothing");
    EXPECT_FALSE(QFile::exists(ini.log_path()));
}

TEST(service_ini, installation_data_that_another_user_could_change_is_not_read)
{
    program_folder folder(installation);
    class_service_ini& ini = folder.ini();
    ASSERT_TRUE(ini.installation_trusted());
    // This is set while everything is still in order, so that each row below can show that
    // distrust of the installation does not spread to the state file.
    ini.SetConfigItemInt("SWITCH", "UI_MAIN_RUN", 1);

    struct row
    {
        const char* what;
        QString path;
        mode_t mode;
    };
    // 0664 adds the group's write bit and 0646 that of all others. The folder counts as well,
    // because whoever can write in it can put another Service.ini in place of the present one.
    const row rows[] = {
        {"the file writable by its group", ini.ini_path(), 0664},
        {"the file writable by everybody", ini.ini_path(), 0646},
        {"the folder writable by its group", folder.path(), 0770},
    };
    for (const row& r : rows) {
        struct stat st;
        // The mode is noted before it is changed. If it were not put back at the end of the round,
        // the next row would fail because of this row's permissions and prove nothing about its
        // own.
        ASSERT_EQ(::stat(QFile::encodeName(r.path).constData(), &st), 0);
        ASSERT_EQ(chmod_path(r.path, r.mode), 0);
        EXPECT_FALSE(ini.installation_trusted()) << r.what;
        EXPECT_EQ(ini.GetConfigItemString("CONFIG", "APP_NAME", ""), "") << r.what;
        EXPECT_EQ(ini.GetConfigItemInt("SWITCH", "DETECT_NETCARD", 0), 0) << r.what;
        EXPECT_EQ(ini.GetConfigItemInt("SWITCH", "UI_MAIN_RUN", 0), 1)
            << r.what << ": runtime keys still read";
        // The mask drops the file type bits of st_mode and keeps the permission bits that chmod
        // takes.
        ASSERT_EQ(chmod_path(r.path, st.st_mode & 07777), 0);
        EXPECT_TRUE(ini.installation_trusted()) << r.what << ", mended";
    }
}

TEST(service_ini, a_text_reads_as_at_most_1023_characters)
{
    // The last four bytes of APP_NAME are one UTF-8 character that takes two QChars. 1022 + 2 =
    // 1024 is one too many, and a plain cut at 1023 would leave half of the pair, so the text has
    // to end after the 1022 letters.
    program_folder folder("[CONFIG]\nAPP_TITLE=" + QByteArray(1100, 'x') +
                          "\nAPP_NAME=" + QByteArray(1022, 'y') + "\xF0\x9F\x98\x80" + "\n");
    EXPECT_EQ(folder.ini().GetConfigItemString("CONFIG", "APP_TITLE", ""), QString(1023, 'x'));
    // A character outside the basic plane is not cut in half.
    EXPECT_EQ(folder.ini().GetConfigItemString("CONFIG", "APP_NAME", ""), QString(1022, 'y'));
}

TEST(service_ini, log_lines_have_the_time_a_tab_a_blank_and_the_text)
{
    struct row
    {
        const char* prefix;
        const char* text;
        QByteArray line;
    };
    // log_line adds no line end of its own and keeps one that the text brings along. An empty text
    // still gets the time, the tab and the blank.
    const row rows[] = {
        {"", "Enter WinMain", "2013-03-07  09:05:03\t Enter WinMain"},
        {"UiStarter:", "WinMain Enter", "UiStarter:2013-03-07  09:05:03\t WinMain Enter"},
        {"", "Left Init\n", "2013-03-07  09:05:03\t Left Init\n"},
        {"", "", "2013-03-07  09:05:03\t "},
    };
    for (const row& r : rows)
        EXPECT_EQ(class_service_ini::log_line(r.prefix, program_folder::fixed_time, r.text), r.line)
            << r.text;
    // The year is filled up to four digits, 987 becoming 0987, so the columns stay in place.
    EXPECT_EQ(class_service_ini::log_line("", QDateTime(QDate(987, 12, 31), QTime(23, 59, 59)), "x"),
              "0987-12-31  23:59:59\t x");

    program_folder folder(installation);
    // WriteLog ends each line itself. The second text already ends in a line break, so an empty
    // line follows it in the expected log.
    folder.ini().set_log_prefix("UiStarter:");
    folder.ini().WriteLog("WinMain Enter");
    folder.ini().WriteLog("... ... execute UI OK\n");
    EXPECT_EQ(folder.log(), "UiStarter:2013-03-07  09:05:03\t WinMain Enter\n"
                            "UiStarter:2013-03-07  09:05:03\t ... ... execute UI OK\n\n");
}

TEST(service_ini, log_write_on_is_read_for_every_line)
{
    QByteArray off = installation;
    off.replace("LOG_WRITE_ON=1", "LOG_WRITE_ON=0");
    program_folder folder(off);
    class_service_ini& ini = folder.ini();
    ini.WriteLog("not written");
    EXPECT_FALSE(QFile::exists(ini.log_path())) << "no log file is made while logging is off";

    QByteArray two = installation;
    // The value 2 counts as on just as 1 does.
    two.replace("LOG_WRITE_ON=1", "LOG_WRITE_ON=2");
    // The same object is used through all the rewrites of the file. A switch remembered from an
    // earlier read would lose "first" or let "off again" through.
    folder.write_ini(two);
    ini.WriteLog("first");
    folder.write_ini(off);
    ini.WriteLog("off again");
    folder.write_ini(installation);
    ini.WriteLog("second");
    EXPECT_EQ(folder.log_texts(), QStringList({"first", "second"}));
}

TEST(service_ini, the_log_is_never_written_through_a_link_and_lines_of_many_writers_stay_whole)
{
    program_folder folder(installation);
    class_service_ini& ini = folder.ini();
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.path() + "/victim";
    // The victim must exist and be empty, so that a size of 0 later shows that nothing was written
    // to it.
    QFile(victim).open(QIODevice::WriteOnly);
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(ini.log_path()).constData()),
              0);
    ini.WriteLog("through the link");
    EXPECT_EQ(QFileInfo(victim).size(), 0);
    // This removes the link's name and leaves the victim, which the second half needs again.
    QFile::remove(ini.log_path());
    // A hard link is an ordinary file to open(), so refusing to follow symbolic links does not
    // catch it. Both folders have to be on one file system, or link() fails and the test stops
    // here.
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(ini.log_path()).constData()),
              0);
    ini.WriteLog("through a second name");
    EXPECT_EQ(QFileInfo(victim).size(), 0);
    // The name must be free again before the writers start, or their lines would be refused like
    // the one above.
    QFile::remove(ini.log_path());

    const int lines = 300;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        // The writer's number is captured by value because the loop changes w while the threads
        // run. The constant `lines` needs no capture.
        writers.emplace_back([&ini, w] {
            for (int i = 0; i < lines; ++i)
                ini.WriteLog(QString("writer %1 line %2").arg(w).arg(i));
        });
    }
    for (std::thread& t : writers)
        t.join();
    // 4 * 300 lines, each with its line end, split into 1200 pieces and one empty piece after the
    // last line end, hence the + 1. A lost line changes this count, and a torn one fails the check
    // of the beginnings below.
    const QList<QByteArray> all = folder.log().split('\n');
    ASSERT_EQ(all.size(), 4 * lines + 1);
    for (int i = 0; i < 4 * lines; ++i)
        EXPECT_TRUE(all[i].startsWith("2013-03-07  09:05:03\t writer ")) << all[i].constData();
}

TEST(service_ini, a_program_of_the_installation_is_a_plain_file_name_in_its_folder)
{
    struct row
    {
        QString app_name;
        QString path;
    };
    // One leading backslash is dropped, so "\trail_desk" names trail_desk. Of two, the second
    // stays as part of the name, since a backslash is an ordinary character in a Linux file name.
    // Shell characters stay too, while a slash, a line break, "." and ".." give an empty path.
    const row rows[] = {
        {"trail_desk", "/opt/td/trail_desk"},
        {"\\trail_desk", "/opt/td/trail_desk"},
        {"my program; rm -rf ~", "/opt/td/my program; rm -rf ~"},
        {"", ""},
        {"\\", ""},
        {".", ""},
        {"..", ""},
        {"../bin/sh", ""},
        {"/bin/sh", ""},
        {"sub/trail_desk", ""},
        {"\\\\trail_desk", "/opt/td/\\trail_desk"},
        {"trail\ndesk", ""},
    };
    for (const row& r : rows)
        EXPECT_EQ(class_service_ini::program_path("/opt/td", r.app_name), r.path) << qPrintable(r.app_name);
    // Without a folder the result is empty and not "/trail_desk", which would point into the root
    // folder.
    EXPECT_EQ(class_service_ini::program_path("", "trail_desk"), "");
}

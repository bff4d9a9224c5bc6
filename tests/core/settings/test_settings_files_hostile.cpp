// Settings files as a damaged or hostile program folder may hold them: nested
// far too deep for a recursive parser, and read by every part of the program.
#include "class_config_xml.h"
#include "class_language_map.h"
#include "class_plugins_map.h"
#include "class_skin_map.h"
#include "class_user_dir.h"
#include "class_xml_file.h"
#include "debug_capture.h"
#include "program_fixture.h"

#include <QDateTime>
#include <QFile>

#include <functional>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A valid document whose root ("name attributes") holds its entry at the
// given depth, the root being depth 1.
QByteArray nested(const QByteArray& root, const QByteArray& entry, int depth)
{
    const QByteArray name = root.split(' ').first();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" +
           QByteArray("<n>").repeated(depth - 2) + entry + QByteArray("</n>").repeated(depth - 2) + "</" +
           name + ">\n";
}

using hostile_settings_test = td_test::empty_program_fixture;

TEST_F(hostile_settings_test, files_nested_too_deep_read_as_unreadable_ones_and_stay_as_they_are)
{
    struct row
    {
        const char* file;
        QByteArray root;
        QByteArray entry;
        // Whether the unit took the file's content, for a file of this depth.
        std::function<bool()> took_content;
    };
    const row rows[] = {
        {"app_config.xml", "config", "<style>3</style>",
         [] { return class_config_xml("app_config.xml").get_value("style") == "3"; }},
        {"skin.xml", "skins selected_id=\"1\"", "<skin id=\"1\" name=\"blue\" display_name=\"Blue\"/>",
         [] { return class_skin_map().get_selected_id() == 1; }},
        {"language.xml", "languages language_series=\"default\" selected_id=\"1\"",
         "<language id=\"1\" name=\"japanese\" display_name=\"Japanese\"/>",
         [] { return class_language_map().get_selected_id() == 1; }},
        {"ui_plugins.xml", "ui_plugins", "<plugin name=\"panel_guide\" enabled=\"false\"/>",
         [] {
             class_plugins_map plugins;
             return plugins.plugin_map.contains("panel_guide") && !plugins.plugin_map["panel_guide"].enabled;
         }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        const QString file = QStringLiteral("config/") + r.file;
        {
            // At the limit: read as before (the entry sits at the deepest level for app_config.xml).
            td_test::debug_capture messages;
            write(file,
                  nested(r.root, r.entry, r.entry.startsWith("<style") ? class_xml_file::max_depth : 2));
            EXPECT_TRUE(r.took_content());
            EXPECT_TRUE(messages.lines().isEmpty()) << qPrintable(messages.lines().join(" / "));
        }
        for (int depth : {class_xml_file::max_depth + 1, 30000}) {
            SCOPED_TRACE(depth);
            td_test::debug_capture depth_messages;
            const QByteArray deep = nested(r.root, r.entry, depth);
            write(file, deep);
            EXPECT_FALSE(r.took_content());
            // One line for each file refused (the user's copy, and the shipped
            // file read in its place), and none again when read again.
            const int said = depth_messages.lines().size();
            EXPECT_FALSE(r.took_content());
            const QStringList lines = depth_messages.lines();
            ASSERT_GE(lines.size(), 1);
            EXPECT_EQ(lines.size(), said);
            for (const QString& line : lines) {
                EXPECT_TRUE(line.contains("nest deeper than")) << qPrintable(line);
                EXPECT_TRUE(line.contains(r.file)) << qPrintable(line);
            }
            EXPECT_EQ(read(file), deep);
        }
    }
    // Writes refuse such a file too and leave it as it is.
    const QByteArray deep = nested("config", "<style>3</style>", 30000);
    write("config/app_config.xml", deep);
    EXPECT_FALSE(class_config_xml("app_config.xml").set_value("style", "4"));
    write("config/skin.xml", nested("skins", "<skin id=\"0\" name=\"default\"/>", 30000));
    EXPECT_FALSE(class_skin_map().set_selected_id(1));
    EXPECT_EQ(read("config/app_config.xml"), deep);
}

// Counts the opens of one file through inotify, so that nothing in the code
// under test needs to know it is watched.
class open_counter
{
public:
    explicit open_counter(const QString& path)
    {
        fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd >= 0)
            // With the closes watched too, no two queued events are alike, so
            // inotify merges none of them.
            inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE);
    }
    ~open_counter()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool valid() const { return fd >= 0; }
    int take()
    {
        int opens = 0;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                return opens;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->mask & IN_OPEN)
                    ++opens;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int fd = -1;
};

TEST_F(hostile_settings_test, language_file_is_read_once_until_it_changes)
{
    write("config/language.xml", "<languages language_series=\"default\" selected_id=\"1\">"
                                 "<language id=\"0\" name=\"english\" display_name=\"English\"/>"
                                 "<language id=\"1\" name=\"japanese\" display_name=\"Japanese\"/>"
                                 "</languages>");
    // As an installed file is: not changed just now.
    {
        QFile f(path("config/language.xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // The user's copy, made (from the file above) as at a first start.
    const QString user = class_user_dir::user_file("config/language.xml");
    {
        QFile f(user);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    open_counter opens(path("config/language.xml"));
    open_counter user_opens(user);
    ASSERT_TRUE(opens.valid() && user_opens.valid());
    for (int i = 0; i < 7; ++i) {
        class_language_map languages;
        EXPECT_EQ(languages.get_selected_id(), 1);
        EXPECT_EQ(languages.get_qm_path(), path("resource/language/default/japanese.qm"));
        EXPECT_EQ(languages.language_map.size(), 2);
    }
    EXPECT_EQ(opens.take(), 1);
    EXPECT_EQ(user_opens.take(), 1);
    // Selecting the language the file already selects, as every start does,
    // neither reads nor writes it.
    const QByteArray before = read("config/language.xml");
    opens.take(); // the test's own read
    user_opens.take();
    EXPECT_TRUE(class_language_map().set_selected_id(1));
    EXPECT_EQ(opens.take(), 0);
    EXPECT_EQ(user_opens.take(), 0);
    EXPECT_EQ(read("config/language.xml"), before);

    // A change made here is seen at once.
    ASSERT_TRUE(class_language_map().set_selected_id(0));
    EXPECT_EQ(class_language_map().get_selected_id(), 0);

    // So is one made by anyone else, however soon and whatever its size.
    write("config/language.xml", "<languages language_series=\"default\" selected_id=\"1\"/>");
    EXPECT_EQ(class_language_map().get_selected_id(), 1);
    write("config/language.xml", "<languages language_series=\"default\" selected_id=\"2\"/>");
    EXPECT_EQ(class_language_map().get_selected_id(), 2);
    QFile::remove(path("config/language.xml"));
    EXPECT_EQ(class_language_map().get_selected_id(), -1);
}

} // namespace

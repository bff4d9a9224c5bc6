// The per-user settings: the program folder holds the shipped defaults and is
// never written; each user has copies of the files the program writes, made
// from the shipped ones on first use.
#include "class_config_xml.h"
#include "class_language_map.h"
#include "class_skin_map.h"
#include "class_user_dir.h"
#include "program_fixture.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>

namespace {

using user_dir_test = td_test::program_fixture;

// Every file of a folder with its bytes and modification time.
QMap<QString, QString> snapshot(const QString& folder)
{
    // Keyed by full path, so two snapshots compare equal whatever order the folder is walked in,
    // and an added or removed file shows as a difference.
    QMap<QString, QString> out;
    // Hidden files count too, so a dot file left behind is noticed. Folders themselves are not
    // recorded, only the files in them.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile file(f);
        file.open(QIODevice::ReadOnly);
        // The time is kept beside the hash because a rewrite with the same bytes would leave the
        // hash as it was.
        out.insert(f, QString::number(qHash(file.readAll())) + QLatin1Char(' ') +
                          QString::number(QFileInfo(f).lastModified().toMSecsSinceEpoch()));
    }
    return out;
}

TEST_F(user_dir_test, the_first_start_copies_the_shipped_files_and_only_the_copies_are_written)
{
    // Taken before seed(), so the comparison at the end covers the seeding as well as the four
    // setters.
    const auto program_before = snapshot(dir.path() + "/config");
    const auto resource_before = snapshot(dir.path() + "/resource");
    class_user_dir::seed();
    // The mask keeps the read, write and execute bits of owner, user, group and others. Qt reports
    // the owner's rights a second time as those of the current user, so both sets are expected,
    // and the missing group and other bits make this mode 0700.
    EXPECT_EQ(QFileInfo(class_user_dir::config_path()).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                  QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // Each entry is a path relative to the program folder: path() finds the shipped file by it and
    // user_path() the copy.
    for (const QString& f : class_user_dir::user_files()) {
        SCOPED_TRACE(f.toStdString());
        const QString copy = user_path(f);
        ASSERT_TRUE(QFileInfo(copy).isFile());
        QFile shipped(path(f)), mine(copy);
        // Both opens must succeed, or two empty reads would compare equal and the check would pass
        // for nothing.
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly) && mine.open(QIODevice::ReadOnly));
        EXPECT_EQ(mine.readAll(), shipped.readAll()) << "the same format: a copy";
        // Mode 0600: like the folder, but without the execute bits.
        EXPECT_EQ(QFileInfo(copy).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
    // Every copy was found in the loop, so an equal count leaves no room for an extra file.
    EXPECT_EQ(QDir(class_user_dir::config_path()).entryList(QDir::Files).size(),
              class_user_dir::user_files().size())
        << "nothing else is left in the folder";

    EXPECT_TRUE(class_config_xml("app_config.xml").set_value("close_ask_switch", "0"));
    EXPECT_TRUE(class_config_xml("setting.xml").set_value("current_page", "3"));
    EXPECT_TRUE(class_skin_map().set_selected_id(0));
    EXPECT_TRUE(class_language_map().set_selected_id(1));
    // Read back through new objects, so the value cannot come from a member of the object that
    // wrote it.
    EXPECT_EQ(class_config_xml("app_config.xml").get_value("close_ask_switch"), "0");
    EXPECT_EQ(class_language_map().get_selected_id(), 1);
    EXPECT_EQ(snapshot(dir.path() + "/config"), program_before);
    EXPECT_EQ(snapshot(dir.path() + "/resource"), resource_before);
    // read() returns the user's copy: the shipped file was just shown to be unchanged, and the 0
    // is found here.
    EXPECT_TRUE(QString::fromUtf8(read("config/app_config.xml")).contains("<close_ask_switch>0<"));
}

TEST_F(user_dir_test, the_users_values_win_and_keys_new_to_the_installation_read_as_shipped)
{
    // The user's copy is made from this text by the set_value below, so it holds close_switch 0
    // besides the style 5 that is set.
    write("config/app_config.xml", "<config><style>1</style><close_switch>0</close_switch></config>");
    ASSERT_TRUE(class_config_xml("app_config.xml").set_value("style", "5"));
    // A later installation changes a default and brings a key.
    QFile shipped(path("config/app_config.xml"));
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly | QIODevice::Truncate));
    shipped.write(
        "<config><style>2</style><close_switch>1</close_switch><twitter_maxword>140</twitter_maxword>"
        "</config>");
    shipped.close();
    class_user_dir::seed(); // a copy the user has is never made again
    class_config_xml config("app_config.xml");
    // The user's 5 stands against the new default 2. close_switch was never set by the user, but
    // the copy has 0 from the first version and that wins over 1. twitter_maxword is not in the
    // copy, so 140 comes from the shipped file. A key in neither file gives an empty text.
    EXPECT_EQ(config.get_value("style"), "5");
    EXPECT_EQ(config.get_value("close_switch"), "0");
    EXPECT_EQ(config.get_value("twitter_maxword"), "140");
    EXPECT_EQ(config.get_value("missing"), "");
}

TEST_F(user_dir_test, no_shipped_file_no_copy_and_nothing_written)
{
    remove("config/setting.xml");
    class_config_xml setting("setting.xml");
    EXPECT_EQ(setting.get_value("current_page"), "");
    // With no shipped file there is nothing to make a copy from, so the write is refused and
    // leaves no file in either folder.
    EXPECT_FALSE(setting.set_value("current_page", "1"));
    EXPECT_FALSE(QFileInfo::exists(user_path("config/setting.xml")));
    EXPECT_FALSE(QFileInfo::exists(path("config/setting.xml")));
}

TEST_F(user_dir_test, without_a_user_folder_the_shipped_files_are_read_and_never_written)
{
    // $XDG_CONFIG_HOME names a file: no folder can be made under it.
    write("not_a_folder", "x");
    // The folder is looked up from the environment again after this, so the change must come
    // before seed() and the config object.
    qputenv("XDG_CONFIG_HOME", path("not_a_folder").toLocal8Bit());
    const auto before = snapshot(dir.path() + "/config");
    // seed() returns nothing to check here; it only has to come through the failure without
    // touching the shipped files.
    class_user_dir::seed();
    class_config_xml config("app_config.xml");
    EXPECT_EQ(config.get_value("close_ask_switch"), "1");
    // A write that cannot reach a copy reports failure; it does not fall back on the shipped file.
    EXPECT_FALSE(config.set_value("close_ask_switch", "0"));
    EXPECT_FALSE(class_skin_map().set_selected_id(0));
    // Id 2 is a valid language, accepted in the next test, so the refusal comes from the folder
    // and not from the id.
    EXPECT_FALSE(class_language_map().set_selected_id(2));
    EXPECT_EQ(class_language_map().get_selected_id(), 0);
    EXPECT_EQ(snapshot(dir.path() + "/config"), before);
}

TEST_F(user_dir_test, skins_and_languages_are_the_installations_the_choice_is_the_users)
{
    write("config/skin.xml",
          "<skins selected_id=\"0\"><skin id=\"0\" name=\"default\" display_name=\"Default\"/>"
          "<skin id=\"1\" name=\"blue\" display_name=\"Blue\"/></skins>");
    // No seed() is called here: choosing a skin is enough to bring the copy into being.
    ASSERT_TRUE(class_skin_map().set_selected_id(1));
    EXPECT_TRUE(read("config/skin.xml").contains("selected_id=\"1\"")) << "the copy";
    QFile shipped(path("config/skin.xml"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_TRUE(shipped.readAll().contains("selected_id=\"0\"")) << "the shipped file";
    // Closed first because QFile::open fails on a file that is already open, and it is opened for
    // writing next.
    shipped.close();
    // The installation adds a skin and forbids another: the list follows it.
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly | QIODevice::Truncate));
    shipped.write("<skins selected_id=\"0\"><skin id=\"0\" name=\"default\" display_name=\"Default\"/>"
                  "<skin id=\"1\" name=\"blue\" display_name=\"Blue\"/>"
                  "<skin id=\"2\" name=\"red\" display_name=\"Red\" forbidden=\"true\"/>"
                  "<skin id=\"3\" name=\"green\" display_name=\"Green\"/></skins>");
    shipped.close();
    // Built after the rewrite, so it joins the new shipped list with the choice in the user's
    // copy.
    class_skin_map skins;
    EXPECT_EQ(skins.get_selected_id(), 1);
    // The copy still lists only 0 and 1. Id 3 comes from the shipped file, and id 2 is left out
    // because it is marked forbidden.
    EXPECT_EQ(skins.skin_map.keys(), (QList<int>{0, 1, 3}));
    // The chosen id 1 is turned into its name, blue, which becomes the folder in the path.
    EXPECT_EQ(skins.get_path("main", "x", "qss", "skin"), path("resource/skin/blue/main/x.qss"));

    ASSERT_TRUE(class_language_map().set_selected_id(2));
    class_language_map languages;
    EXPECT_EQ(languages.get_selected_id(), 2);
    EXPECT_EQ(languages.language_map.size(), 4);
    EXPECT_EQ(languages.get_qm_path(), path("resource/language/default/chinese_simplified.qm"));
}

// A copy of the user's that cannot be read counts as none: the shipped
// settings answer, nothing is written over it, and it is named as unreadable.
TEST_F(user_dir_test, a_copy_that_cannot_be_read_reads_as_shipped_and_is_left_alone)
{
    class_user_dir::seed();
    // The root element is never closed, so this is not well-formed XML. It does hold a 0 for the
    // switch: a reader that kept what came before the error would answer 0 and not the shipped 1.
    const QByteArray broken = "<config><close_ask_switch>0</close_ask_switch>";
    const QStringList copies{"config/app_config.xml", "config/skin.xml", "config/language.xml"};
    for (const QString& f : copies) {
        QFile copy(user_path(f));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write(broken);
    }
    class_config_xml config("app_config.xml");
    EXPECT_EQ(config.get_value("close_ask_switch"), "1");
    // This key is not in the broken text at all, so the answer can only be the shipped one.
    EXPECT_EQ(config.get_value("tile_max_zoom"), "19");
    EXPECT_FALSE(config.set_value("close_ask_switch", "0"));
    EXPECT_EQ(class_skin_map().get_selected_id(), 0);
    // Refused even though 0 is the id already in force: any write would replace the user's file.
    EXPECT_FALSE(class_skin_map().set_selected_id(0));
    class_language_map languages;
    EXPECT_EQ(languages.get_selected_id(), 0);
    EXPECT_EQ(languages.language_map.size(), 4);
    EXPECT_FALSE(languages.set_selected_id(1));
    QStringList named;
    for (const QString& f : copies) {
        EXPECT_EQ(read(f), broken) << f.toStdString();
        named << user_path(f);
    }
    QStringList unreadable = class_user_dir::unreadable_files();
    unreadable.sort();
    // Both lists are sorted, so the test does not depend on the order in which the files are
    // reported.
    named.sort();
    EXPECT_EQ(unreadable, named);
}

TEST_F(user_dir_test, the_folders_that_cannot_be_written_are_named)
{
    // Kept to be put back at the end. The data path is also used below to build a deeper one.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME"), data = qgetenv("XDG_DATA_HOME");
    class_user_dir::seed();
    EXPECT_TRUE(class_user_dir::unwritable_folders().isEmpty())
        << "the data folder is made where it is needed";
    EXPECT_TRUE(class_user_dir::unreadable_files().isEmpty());
    // Their places taken by files, or under one: nothing can be made there.
    write("file", "x");
    qputenv("XDG_DATA_HOME", path("file").toLocal8Bit());
    // What is named is the program's own folder below the variable's path, not the path in the
    // variable.
    EXPECT_EQ(class_user_dir::unwritable_folders(), QStringList{path("file") + "/trail_desk"});
    qputenv("XDG_CONFIG_HOME", path("file").toLocal8Bit());
    // The deeper levels do not exist yet but can be made under the old data path, so only the
    // config folder is reported next.
    qputenv("XDG_DATA_HOME", QByteArray(data + "/deeper/still"));
    EXPECT_EQ(class_user_dir::unwritable_folders(), QStringList{path("file") + "/trail_desk"});
    // Now the parent is a real folder, and a file stands where the program's own folder should be.
    QDir(dir.path()).mkpath("home");
    write("home/trail_desk", "x");
    qputenv("XDG_CONFIG_HOME", path("home").toLocal8Bit());
    EXPECT_EQ(class_user_dir::unwritable_folders(), QStringList{path("home/trail_desk")});
    // The checks above are all EXPECT, which lets the test run on after a failure, so this is
    // reached and later tests get their folders back.
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_DATA_HOME", data);
}

TEST(user_dir_paths, the_xdg_folders_count_only_when_absolute)
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME"), data = qgetenv("XDG_DATA_HOME");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/conf").toLocal8Bit());
    // The slash at the end must not be doubled in the path built from it.
    qputenv("XDG_DATA_HOME", (home.path() + "/data/").toLocal8Bit());
    EXPECT_EQ(class_user_dir::config_path(), home.path() + "/conf/trail_desk");
    EXPECT_EQ(class_user_dir::data_path(), home.path() + "/data/trail_desk");
    // The folders of the program path are dropped: every user file lies directly in the one
    // folder, so no two may share a file name.
    EXPECT_EQ(class_user_dir::user_file("./resource/font/font.qss"),
              home.path() + "/conf/trail_desk/font.qss");
    // A relative path is treated like an unset variable: both fall back to the places under the
    // home folder.
    qputenv("XDG_CONFIG_HOME", "relative");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(class_user_dir::config_path(), QDir::homePath() + "/.config/trail_desk");
    EXPECT_EQ(class_user_dir::data_path(), QDir::homePath() + "/.local/share/trail_desk");
    // The leading "./" makes no difference to the lookup.
    EXPECT_TRUE(class_user_dir::is_user_file("./config/app_config.xml"));
    EXPECT_FALSE(class_user_dir::is_user_file("config/dev.xml")) << "installation data only";
    EXPECT_FALSE(class_user_dir::is_user_file("config/ui_plugins.xml"));
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_DATA_HOME", data);
}

} // namespace

/*
 * Tests the skin and language lists, each an XML file of entries keyed by id with one selected id
 * on the root, from which resource paths are built. An object keeps the selection it found when it
 * was built; set_selected_id changes the file, and the next object built shows the new choice. A
 * path asked for an id that is not listed uses an English entry and adds it to the map, so the
 * checks on keys come before such calls. A missing or malformed file gives the selected id -1 and
 * an empty map.
 */
#include "class_language_map.h"
#include "class_skin_map.h"
#include "class_user_dir.h"
#include "program_fixture.h"

#include <QDomDocument>

#include <sys/stat.h>

namespace {

using maps_test = td_test::empty_program_fixture;

TEST_F(maps_test, skin_list_skips_forbidden_entries_and_keeps_the_later_duplicate)
{
    // Ids 1, 3 and 4 drop out, because their forbidden values contain true in some case, even
    // inside untrue. Of the two entries with id 2 the later one, green, replaces blue, which
    // leaves the ids 0 and 2.
    write("config/skin.xml", "<skins selected_id=\"2\">\n"
                             "  <!-- a comment -->\n"
                             "  <skin id=\"0\" name=\"default\" display_name=\"Default\"/>\n"
                             "  <skin id=\"1\" name=\"dark\" display_name=\"Dark\" forbidden=\"True\"/>\n"
                             "  <skin id=\"2\" name=\"blue\" display_name=\"Blue\" forbidden=\"false\"/>\n"
                             "  <skin id=\"3\" name=\"red\" display_name=\"Red\" forbidden=\"untrue\"/>\n"
                             "  <skin id=\"4\" name=\"grey\" display_name=\"Grey\" forbidden=\"TRUE\"/>\n"
                             "  <skin id=\"2\" name=\"green\" display_name=\"Green\"/>\n"
                             "  text\n"
                             "</skins>\n");
    class_skin_map skins;
    EXPECT_EQ(skins.get_selected_id(), 2);
    EXPECT_EQ(skins.skin_map.keys(), (QList<int>{0, 2}));
    EXPECT_EQ(skins.skin_map[2].name, "green");
    // Without an id the selected one, 2, is used. The last argument picks the folder below
    // resource, then come the skin's name, the first argument as subfolder, and the file name with
    // its extension.
    EXPECT_EQ(skins.get_path("main", "class_widget_main", "qss", "skin"),
              path("resource/skin/green/main/class_widget_main.qss"));
    EXPECT_EQ(skins.get_path(0, "ico", "application", "ico", "pic"),
              path("resource/pic/default/ico/application.ico"));
}

TEST_F(maps_test, skin_without_selected_id_selects_0)
{
    write("config/skin.xml", "<skins><skin id=\"0\" name=\"default\" display_name=\"Default\"/></skins>");
    // A readable file without the attribute counts as selecting 0, unlike a missing file, which
    // gives -1.
    EXPECT_EQ(class_skin_map().get_selected_id(), 0);
}

TEST_F(maps_test, unknown_skin_uses_the_english_folder_and_is_added)
{
    write("config/skin.xml",
          "<skins selected_id=\"7\"><skin id=\"0\" name=\"default\" display_name=\"Default\"/></skins>");
    class_skin_map skins;
    // Id 7 has no entry, so the path uses the folder english, not the listed default skin. The
    // call also changes skin_map.
    EXPECT_EQ(skins.get_path("common", "class_message_box", "qss", "skin"),
              path("resource/skin/english/common/class_message_box.qss"));
    // Asked with contains first, since indexing the map could itself insert an entry and hide a
    // missing one.
    ASSERT_TRUE(skins.skin_map.contains(7));
    EXPECT_EQ(skins.skin_map[7].name, "english");
    EXPECT_EQ(skins.skin_map[7].display_name, "English");
}

TEST_F(maps_test, missing_or_malformed_skin_list)
{
    // The empty content stands for no file at all; the other lacks its closing tag and does not
    // parse.
    for (const QByteArray& content : {QByteArray(), QByteArray("<skins selected_id=\"0\">")}) {
        QFile::remove(path("config/skin.xml"));
        if (!content.isEmpty())
            write("config/skin.xml", content);
        class_skin_map skins;
        EXPECT_EQ(skins.get_selected_id(), -1);
        EXPECT_TRUE(skins.skin_map.isEmpty());
        // Even with the selected id -1 a usable path comes back, so callers need no check of their
        // own before asking for one.
        EXPECT_EQ(skins.get_path("main", "x", "qss", "skin"), path("resource/skin/english/main/x.qss"));
        EXPECT_FALSE(skins.set_selected_id(1));
        // The refused selection neither repairs the malformed file nor creates the missing one,
        // which reads as empty here.
        EXPECT_EQ(read("config/skin.xml"), content);
    }
}

TEST_F(maps_test, skin_set_selected_id_keeps_the_rest_of_the_file)
{
    write("config/skin.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<skins selected_id=\"0\" series=\"x\"><skin id=\"0\" name=\"default\" display_name=\"Default\"/>"
          "<skin id=\"1\" name=\"blue\" display_name=\"Blue\"/></skins>");
    class_skin_map skins;
    EXPECT_TRUE(skins.set_selected_id(1));
    EXPECT_EQ(skins.get_selected_id(), 0); // this instance keeps its snapshot
    EXPECT_EQ(class_skin_map().get_selected_id(), 1);
    // Qt writes attributes in no fixed order, so the file is compared by content.
    const QByteArray saved = read("config/skin.xml");
    // The prefix stops after the tag name because the order of the attributes behind it is not
    // fixed.
    EXPECT_TRUE(saved.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<skins "));
    EXPECT_TRUE(saved.contains("\n    <skin "));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(saved));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.attribute("selected_id"), "1");
    EXPECT_EQ(root.attribute("series"), "x");
    // QDomDocument drops text nodes made of whitespace alone by default, so the new indentation
    // does not add to the two skins.
    EXPECT_EQ(root.childNodes().count(), 2);
    EXPECT_EQ(root.lastChild().toElement().attribute("name"), "blue");
}

TEST_F(maps_test, read_only_skin_and_language_files_are_left_unchanged)
{
    // Both files select 0 and the calls below ask for 1, so a change is really needed. For
    // languages, choosing the id already selected succeeds without a write and would prove
    // nothing.
    const QByteArray skins = "<skins selected_id=\"0\"/>";
    const QByteArray languages = "<languages language_series=\"default\" selected_id=\"0\"/>";
    write("config/skin.xml", skins);
    write("config/language.xml", languages);
    // The user's own copies, made read-only.
    for (const char* f : {"config/skin.xml", "config/language.xml"})
        ASSERT_EQ(::chmod(class_user_dir::user_file(f).toLocal8Bit().constData(), 0444), 0);
    EXPECT_FALSE(class_skin_map().set_selected_id(1));
    EXPECT_FALSE(class_language_map().set_selected_id(1));
    EXPECT_EQ(read("config/skin.xml"), skins);
    EXPECT_EQ(read("config/language.xml"), languages);
}

TEST_F(maps_test, language_list_and_paths)
{
    // Klingon drops out as forbidden, and the later entry with id 3 replaces the earlier one,
    // leaving the ids 0, 1 and 3.
    write("config/language.xml",
          "<languages language_series=\"default\" selected_id=\"1\" forbidden=\"false\">\n"
          "  <language id=\"0\" name=\"english\" display_name=\"English\"/>\n"
          "  <language id=\"1\" name=\"japanese\" display_name=\"Japanese\"/>\n"
          "  <language id=\"2\" name=\"klingon\" display_name=\"Klingon\" forbidden=\"TRUE\"/>\n"
          "  <language id=\"3\" name=\"chinese_simplified\" display_name=\"Simplified Chinese\"/>\n"
          "  <language id=\"3\" name=\"chinese_traditional\" display_name=\"Traditional Chinese\"/>\n"
          "</languages>\n");
    class_language_map languages;
    EXPECT_EQ(languages.get_selected_id(), 1);
    EXPECT_FALSE(languages.is_forbidden());
    EXPECT_EQ(languages.language_map.keys(), (QList<int>{0, 1, 3}));
    EXPECT_EQ(languages.language_map[3].name, "chinese_traditional");
    EXPECT_EQ(languages.get_qm_path(), path("resource/language/default/japanese.qm"));
    // Id 9 is not listed, so the path falls back on english within the same series, and the lookup
    // adds an entry for 9.
    EXPECT_EQ(languages.get_qm_path(9), path("resource/language/default/english.qm"));
    EXPECT_EQ(languages.language_map[9].display_name, "English");
}

TEST_F(maps_test, language_forbidden_is_exact_on_the_root_but_any_case_on_entries)
{
    // Each value is put on both the root and the one entry. With True, for example, the root is
    // not forbidden but the entry is dropped, so is_forbidden gives false while the map is empty.
    struct
    {
        const char* root_forbidden;
        bool expected;
    } cases[] = {{"true", true}, {"True", false}, {"TRUE", false}, {"untrue", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root_forbidden);
        write("config/language.xml",
              QByteArray("<l language_series=\"default\" forbidden=\"") + c.root_forbidden +
                  "\"><e id=\"0\" name=\"english\" display_name=\"English\" forbidden=\"" + c.root_forbidden +
                  "\"/></l>");
        class_language_map languages;
        EXPECT_EQ(languages.is_forbidden(), c.expected);
        // The entry test finds "true" in any case, also inside a word.
        EXPECT_EQ(languages.language_map.isEmpty(), QByteArray(c.root_forbidden).toLower().contains("true"));
    }
}

TEST_F(maps_test, language_file_without_series_or_missing)
{
    write("config/language.xml", "<l><e id=\"0\" name=\"english\" display_name=\"English\"/></l>");
    class_language_map no_series;
    EXPECT_EQ(no_series.get_selected_id(), 0);
    // Without a series its folder name is empty, which leaves two slashes in a row. A missing
    // file, by contrast, falls back on the series default, as checked below.
    EXPECT_EQ(no_series.get_qm_path(), path("resource/language//english.qm"));

    QFile::remove(path("config/language.xml"));
    class_language_map missing;
    EXPECT_EQ(missing.get_selected_id(), -1);
    EXPECT_FALSE(missing.is_forbidden());
    EXPECT_TRUE(missing.language_map.isEmpty());
    EXPECT_EQ(missing.get_qm_path(), path("resource/language/default/english.qm"));
    // Selecting a language needs an existing file to change; a missing one is not created.
    EXPECT_FALSE(missing.set_selected_id(0));
    EXPECT_FALSE(QFileInfo::exists(path("config/language.xml")));
}

TEST_F(maps_test, language_set_selected_id_keeps_series_forbidden_and_entries)
{
    write("config/language.xml", "<l language_series=\"default\" selected_id=\"0\" forbidden=\"false\">"
                                 "<e id=\"0\" name=\"english\" display_name=\"English\"/><e id=\"1\" "
                                 "name=\"japanese\" display_name=\"Japanese\"/></l>");
    // The temporary object is gone after this line, so the checks below see just what reached the
    // file.
    EXPECT_TRUE(class_language_map().set_selected_id(1));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(read("config/language.xml")));
    EXPECT_EQ(doc.documentElement().attribute("language_series"), "default");
    EXPECT_EQ(doc.documentElement().attribute("forbidden"), "false");
    // The source had its entries on one line, so the indentation shows that the document was
    // written anew, with the attributes and both entries carried over.
    EXPECT_TRUE(read("config/language.xml").contains("\n    <e "));
    class_language_map after;
    EXPECT_EQ(after.get_selected_id(), 1);
    EXPECT_EQ(after.language_map.size(), 2);
}

} // namespace

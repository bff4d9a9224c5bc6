/*
 * Tests how config/ui_plugins.xml becomes a map from plugin names to enabled and forbidden flags.
 * The file has to be written before a class_plugins_map is built, as the tests look straight into
 * the map of the finished object. The two defaults are opposite: a name absent from the map is
 * enabled, while a listed element without an enabled attribute is disabled.
 */
#include "class_plugins_map.h"
#include "program_fixture.h"

namespace {

using plugins_map_test = td_test::empty_program_fixture;

TEST_F(plugins_map_test, missing_file_shows_and_enables_every_button)
{
    class_plugins_map plugins;
    EXPECT_TRUE(plugins.plugin_map.isEmpty());
    for (const char* name : {"panel_link", "panel_logbook", "panel_fix_hub", "panel_device_hub",
                             "panel_guide", "panel_preferences"}) {
        const plugin_entry entry = plugins.plugin_map[name];
        EXPECT_TRUE(entry.enabled) << name;
        EXPECT_FALSE(entry.forbidden) << name;
    }
    EXPECT_EQ(plugins.plugin_map.size(), 6); // each lookup inserted a default entry
    EXPECT_EQ(plugin_entry().name, "panel_connect");
}

TEST_F(plugins_map_test, attribute_values_are_tested_for_the_word_true)
{
    struct
    {
        // The test looks for the word true in any case and anywhere in the value, so untrue and
        // trueish count as true, while 1 and yes do not.
        const char* name;
        const char* attributes;
        bool enabled;
        bool forbidden;
    } cases[] = {
        {"p_true", "enabled=\"true\"", true, false},
        {"p_caps", "enabled=\"TRUE\"", true, false},
        {"p_one", "enabled=\"1\"", false, false},
        {"p_yes", "enabled=\"yes\"", false, false},
        {"p_inside", "enabled=\"untrue\" forbidden=\"trueish\"", true, true},
        {"p_missing", "", false, false},
        {"p_both", "enabled=\"true\" forbidden=\"true\"", true, true},
        {"p_forbidden_false", "enabled=\"True\" forbidden=\"false\"", true, false},
    };
    QByteArray xml = "<plugins>\n<!-- comment -->\ntext\n";
    for (const auto& c : cases)
        xml += QByteArray("<plugin name=\"") + c.name + "\" " + c.attributes + "/>\n";
    xml += "</plugins>";
    write("config/ui_plugins.xml", xml);
    class_plugins_map plugins;
    // The size is checked before the lookups, which would insert missing names. It also shows that
    // the comment and the text between the elements add no entries.
    EXPECT_EQ(plugins.plugin_map.size(), int(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plugins.plugin_map[c.name].enabled, c.enabled);
        EXPECT_EQ(plugins.plugin_map[c.name].forbidden, c.forbidden);
    }
}

TEST_F(plugins_map_test, the_later_of_two_entries_wins_and_malformed_files_are_empty)
{
    // Tag names play no part: x, y and z are all taken as entries, keyed by their name attribute.
    write("config/ui_plugins.xml",
          "<p><x name=\"panel_guide\" enabled=\"true\"/>"
          "<y name=\"panel_guide\" enabled=\"false\" forbidden=\"true\"/><z enabled=\"true\"/></p>");
    class_plugins_map plugins;
    EXPECT_FALSE(plugins.plugin_map["panel_guide"].enabled);
    EXPECT_TRUE(plugins.plugin_map["panel_guide"].forbidden);
    EXPECT_TRUE(plugins.plugin_map.contains("")); // an element without a name is kept under ""

    // The closing p is missing, so the entry that disables panel_guide is dropped with the rest of
    // the file.
    write("config/ui_plugins.xml", "<p><x name=\"panel_guide\" enabled=\"false\"/>");
    EXPECT_TRUE(class_plugins_map().plugin_map.isEmpty());
}

} // namespace

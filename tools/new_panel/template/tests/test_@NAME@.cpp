// panel_@NAME@'s main widget: its skin and its texts.
#include "@CLASS@.h"
#include "debug_capture.h"
#include "program_fixture.h"

#include <QLabel>

namespace {

using panel_@NAME@_test = td_test::program_fixture;

TEST_F(panel_@NAME@_test, the_skin_comes_from_its_module_and_a_missing_one_changes_nothing)
{
    // The id 0 and the name "default" have to agree with the folder of the sheet written below.
    write("config/skin.xml", "<skins selected_id=\"0\"><skin id=\"0\" name=\"default\"/></skins>");
    write("resource/skin/default/@MODULE@/@CLASS@.qss", "QLabel { color: #123456; }");
    @CLASS@ panel(nullptr);
    panel.slot_change_skin(0);
    EXPECT_EQ(panel.styleSheet(), "QLabel { color: #123456; }");

    QFile::remove(path("resource/skin/default/@MODULE@/@CLASS@.qss"));
    // Capturing starts after the first call, so the message can only come from the one with the
    // file gone.
    td_test::debug_capture debug;
    panel.slot_change_skin(0);
    EXPECT_EQ(panel.styleSheet(), "QLabel { color: #123456; }");
    EXPECT_TRUE(debug.contains("slot_change_skin::open qss file fail::"));
}

TEST_F(panel_@NAME@_test, shows_its_title)
{
    @CLASS@ panel(nullptr);
    // The form has to keep a label named label_title: findChild gives null without it.
    EXPECT_EQ(panel.findChild<QLabel*>("label_title")->text(), "@TITLE@");
}

} // namespace

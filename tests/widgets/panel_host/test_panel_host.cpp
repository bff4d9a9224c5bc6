// The shape of a hub panel: its tabs are loaded by name from ui_plugins/
// beside the program, wired by the rows of their panel_info, and placed on
// their pages; a missing tab leaves its page empty with one debug line.
#include "class_panel_host.h"
#include "class_test_hub_main.h"
#include "debug_capture.h"
#include "program_fixture.h"
#include "tab_recorder.h"

#include <QLibrary>
#include <QSignalSpy>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// The data folder also holds the skins the build put beside the test program.
class panel_host_test : public td_test::own_panels_program_fixture
{
protected:
    void SetUp() override
    {
        td_test::own_panels_program_fixture::SetUp();
        take_calls();
    }
};

TEST_F(panel_host_test, tabs_come_from_beside_the_program_onto_their_pages)
{
    td_test::debug_capture debug;
    class_test_hub_main hub(nullptr, nullptr);
    ASSERT_NE(hub.tabs->widget(0), nullptr);
    ASSERT_NE(hub.tabs->widget(1), nullptr);
    EXPECT_EQ(hub.tabs->widget(0)->objectName(), "panel_test_tab_a");
    EXPECT_EQ(hub.tabs->widget(0)->parentWidget(), hub.pages->widget(0));
    EXPECT_EQ(hub.tabs->widget(1)->parentWidget(), hub.pages->widget(1));
    EXPECT_EQ(hub.tabs->widget(2), nullptr);
    EXPECT_TRUE(hub.pages->widget(2)->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(debug.count("class_test_hub_main::load_ui"), 1);
    EXPECT_TRUE(
        debug.contains(QCoreApplication::applicationDirPath() + "/ui_plugins/libpanel_test_tab_missing.so"));
    // One library object per tab, children of the hub; the missing one is not loaded.
    ASSERT_NE(hub.tabs->library(2), nullptr);
    EXPECT_EQ(hub.tabs->library(2)->parent(), &hub);
    EXPECT_FALSE(hub.tabs->library(2)->isLoaded());
    EXPECT_TRUE(hub.tabs->library(0)->isLoaded());
}

TEST_F(panel_host_test, rows_are_made_in_order_and_late_rows_by_number_with_the_hubs_own)
{
    class_test_hub_main hub(nullptr, nullptr);
    take_calls();
    emit hub.signal_login_success(true);
    EXPECT_EQ(take_calls(), (QStringList{"a::slot_login(1)", "b::slot_login(1)"}));

    // A relayed signal (row 2) goes before the tab bar's slot (row 3).
    QSignalSpy relayed(&hub, &class_test_hub_main::signal_content_changed);
    QObject::connect(&hub, &class_test_hub_main::signal_content_changed, [] { record_call("relayed"); });
    QMetaObject::invokeMethod(hub.tabs->widget(0), "signal_content_changed", Q_ARG(bool, true));
    EXPECT_EQ(relayed.count(), 1);
    EXPECT_EQ(take_calls(), (QStringList{"relayed", "tab_bar::slot_content_changed(1)"}));

    // Late rows: tab b's 10, the hub's own 11, tab a's 12; the missing tab's 9 is not made.
    emit hub.tab_bar->signal_select(3);
    EXPECT_EQ(take_calls(), (QStringList{"b::slot_tab(3)", "hub::slot_select(3)", "a::slot_tab(3)"}));
}

TEST_F(panel_host_test, the_skin_reaches_every_tab_which_reads_its_own_skin_module)
{
    class_test_hub_main hub(nullptr, nullptr);
    take_calls();
    hub.slot_change_skin(0);
    EXPECT_EQ(take_calls(), (QStringList{"a::slot_change_skin(0)", "b::slot_change_skin(0)"}));
    // Installed by td_add_panel from each folder's skin/: tab a under its
    // folder's name, tab b under the module its CMakeLists names.
    EXPECT_EQ(hub.tabs->widget(0)->styleSheet(), "QWidget { color: #102030; }\n");
    EXPECT_EQ(hub.tabs->widget(1)->styleSheet(), "QWidget { color: #405060; }\n");
    EXPECT_TRUE(QFileInfo::exists(class_panel_host::code_dir() +
                                  "/resource/skin/default/tab_b_skin/class_test_tab_b.qss"));
}

} // namespace

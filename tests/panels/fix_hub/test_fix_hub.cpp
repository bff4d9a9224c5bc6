// The position-settings hub with its real tabs from ui_plugins/ beside the test
// program (the geo-fencing tab is not built yet): where they go, how they are
// wired, the skin, and the tab bar's question before unsaved edits are left,
// against the simulated device.
#include "class_widget_position_setting_main.h"
#include "class_widget_position_setting_plugin.h"
#include "position_fixture.h"

#include <QCheckBox>
#include <QLibrary>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>

namespace {

// Builds the hub on the fixture's sdk with two real tab panels installed, then drives it through
// its tab buttons, slots and signals. Each test first starts with or without the simulated device
// and then calls make_hub(), which expects the panels to be in place already. What a click or a
// signal did is read back from the page stack, the checked buttons, the bar's unsaved flag and the
// debug output. The tests that connect a device also look at its own positioning state, to tell an
// edit on screen from a saved one.
class fix_hub_test : public position_fixture
{
protected:
    void SetUp() override
    {
        position_fixture::SetUp();
        for (const char* panel : {"panel_timed_fix", "panel_tracking"})
            install_panel(panel, td_test::dist_dir() + "/ui_plugins");
    }
    void TearDown() override
    {
        // The hub was given a raw pointer to the fixture's sdk, so it is destroyed before the base
        // class tears its part down.
        hub.reset();
        position_fixture::TearDown();
    }
    void make_hub()
    {
        hub = std::make_unique<class_widget_position_setting_main>(sdk.get());
        hub->resize(980, 660);
    }
    void show_hub()
    {
        hub->show();
        // The tabs read the device when they are shown, so tests look at their fields only after
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hub.get()));
    }
    QStackedWidget* stack() { return child<QStackedWidget>(hub.get(), "stacked_widget_plugin_position"); }
    class_widget_position_setting_plugin* bar()
    {
        return child<class_widget_position_setting_plugin>(hub.get(), "widget_plugin_positon");
    }
    QPushButton* tab_button(const char* name) { return child<QPushButton>(hub.get(), name); }
    QStringList checked_buttons()
    {
        // Collected over all three buttons, so comparing with a one-name list proves both that
        // this button is checked and that the other two are not.
        QStringList out;
        for (const char* name :
             {"button_scheduled_position", "button_geo_fencing", "button_continuous_position"})
            if (tab_button(name)->isChecked())
                out << name;
        return out;
    }
    QWidget* schedules() { return hub->panel(UI_POSITION_PLUGIN_SCHEDULED); }
    QWidget* continuous() { return hub->panel(UI_POSITION_PLUGIN_CONTINUOUS); }
    void click_tab(const char* name, td_test::dialog_script* script = nullptr)
    {
        // Without a script nothing waits for a dialog: that form is for clicks that are expected
        // to switch at once. With one, the steps must be added before the call.
        tab_button(name)->click();
        if (script)
            finish(*script);
    }

    std::unique_ptr<class_widget_position_setting_main> hub;
};

TEST_F(fix_hub_test, the_tabs_come_onto_their_pages_and_the_missing_one_leaves_its_page_empty)
{
    start_without_device();
    // Capturing starts before the hub is made, because the panels are loaded while it is
    // constructed.
    td_test::debug_capture debug;
    make_hub();
    ASSERT_NE(schedules(), nullptr);
    ASSERT_NE(continuous(), nullptr);
    // The tabs are known here only as QWidget, so their real classes are checked by name through
    // the meta-object.
    EXPECT_STREQ(schedules()->metaObject()->className(), "class_scheduled_position_setting_main");
    EXPECT_STREQ(continuous()->metaObject()->className(), "class_continuous_position_setting_main");
    EXPECT_EQ(schedules()->parentWidget(), stack()->widget(0));
    EXPECT_EQ(continuous()->parentWidget(), stack()->widget(1));
    EXPECT_EQ(hub->panel(UI_POSITION_PLUGIN_GEO_FENCING), nullptr);
    // Exactly one load message: two panels load, and the missing third is reported once, with its
    // full path.
    EXPECT_EQ(debug.count("class_widget_position_setting_main::load_ui"), 1);
    EXPECT_TRUE(debug.contains(QCoreApplication::applicationDirPath() + "/ui_plugins/libpanel_zones.so"));
    for (int id = 0; id < 3; ++id) {
        // The library object exists for the missing panel too, only not loaded. Being children of
        // the hub, all three are deleted with it.
        ASSERT_NE(hub->library(id), nullptr);
        EXPECT_EQ(hub->library(id)->parent(), hub.get());
    }
    EXPECT_FALSE(hub->library(2)->isLoaded());
    EXPECT_EQ(stack()->count(), 4);
    EXPECT_EQ(stack()->currentIndex(), 0);
    EXPECT_EQ(checked_buttons(), (QStringList{"button_scheduled_position"}));
    EXPECT_EQ(bar()->current_tab(), 0);
    EXPECT_EQ(bar()->height(), 45);

    // The empty page is still reached from its button.
    click_tab("button_geo_fencing");
    EXPECT_EQ(stack()->currentIndex(), 2);
    EXPECT_EQ(checked_buttons(), (QStringList{"button_geo_fencing"}));
    // A click on the current tab keeps it.
    click_tab("button_geo_fencing");
    // A second click must not uncheck the button, which would leave the bar with no tab marked.
    EXPECT_EQ(checked_buttons(), (QStringList{"button_geo_fencing"}));
}

TEST_F(fix_hub_test, the_skin_reaches_the_tabs_and_the_bar_only_when_the_hubs_own_is_there)
{
    start_without_device();
    // The selected skin at construction, before the hub has one of its own.
    make_hub();
    EXPECT_FALSE(bar()->styleSheet().isEmpty());
    EXPECT_FALSE(schedules()->styleSheet().isEmpty());
    EXPECT_FALSE(continuous()->styleSheet().isEmpty());
    EXPECT_TRUE(hub->styleSheet().isEmpty());

    // A sheet with known text replaces the tab's own, so the comparison below shows that
    // slot_change_skin() read this very file again.
    write("resource/skin/default/continuous_position_setting/class_continuous_position_setting_main.qss",
          "QLabel { color: #010203; }");
    hub->slot_change_skin(0);
    EXPECT_FALSE(hub->styleSheet().isEmpty());
    EXPECT_EQ(continuous()->styleSheet(), "QLabel { color: #010203; }");

    // With the hub's own sheet gone, the tab's file is changed as well. The tab still has #010203
    // afterwards and not #040506, so a failed open of the hub's sheet ends the change before it
    // reaches the tabs.
    QFile::remove(path("resource/skin/default/position_setting/class_widget_position_setting_main.qss"));
    write("resource/skin/default/continuous_position_setting/class_continuous_position_setting_main.qss",
          "QLabel { color: #040506; }");
    td_test::debug_capture debug;
    hub->slot_change_skin(0);
    EXPECT_TRUE(debug.contains("slot_change_skin::open qss file fail::"));
    EXPECT_EQ(continuous()->styleSheet(), "QLabel { color: #010203; }");
}

TEST_F(fix_hub_test, flags_and_states_are_relayed_and_login_or_device_changes_clear_the_bars_flag)
{
    start_without_device();
    make_hub();
    QSignalSpy to_title(hub.get(), &class_widget_position_setting_main::signal_content_changed);
    // The signal is raised by name, since the tab's class is not declared here. The string must
    // match the signal's spelling exactly, as must the differently named one of the continuous tab
    // below.
    QMetaObject::invokeMethod(schedules(), "signal_content_changed", Q_ARG(bool, true));
    EXPECT_TRUE(bar()->content_changed());
    ASSERT_EQ(to_title.count(), 1);
    EXPECT_TRUE(to_title.last().at(0).toBool());
    QMetaObject::invokeMethod(continuous(), "signal_continous_pos_changed", Q_ARG(bool, false));
    EXPECT_FALSE(bar()->content_changed());
    // A false flag is passed on as well as a true one, so the count goes from 1 to 2.
    EXPECT_EQ(to_title.count(), 2);

    // The title bar's flag is the bar's too; login and device changes clear it
    // without a word to the title bar.
    hub->slot_content_changed(true);
    EXPECT_TRUE(bar()->content_changed());
    hub->slot_login_state_changed(true);
    EXPECT_FALSE(bar()->content_changed());
    hub->slot_content_changed(true);
    hub->slot_device_status_changed(true, class_device_property(), false);
    EXPECT_FALSE(bar()->content_changed());
    // Still 2 after the slot calls above: a flag that comes in through the hub's slots is not sent
    // back out.
    EXPECT_EQ(to_title.count(), 2);

    // A tab outside the three: no button checked, and any click goes through the question.
    hub->slot_content_changed(true);
    emit hub->signal_plugin_changed(UI_POSITION_PLUGIN_ID(5));
    EXPECT_TRUE(checked_buttons().isEmpty());
    td_test::dialog_script script;
    script.then("class_message_box", answer("Cancel", "Do you want to quit without saving?"));
    click_tab("button_scheduled_position", &script);
    // Cancel must also take back the check mark that the click may have set, so the bar is as it
    // was before.
    EXPECT_TRUE(checked_buttons().isEmpty());
}

TEST_F(fix_hub_test, unsaved_edits_are_guarded_across_tabs_and_dropped_on_ok)
{
    connect_device();
    make_hub();
    show_hub();
    QSignalSpy to_title(hub.get(), &class_widget_position_setting_main::signal_content_changed);
    auto* name = child<QLineEdit>(schedules(), "line_edit_pos_name");
    ASSERT_EQ(name->text(), "School run");

    // A clean tab is left at once: the continuous tab reads the device.
    click_tab("button_continuous_position");
    EXPECT_EQ(stack()->currentIndex(), 1);
    // 30 is the interval held by the device; the later checks compare with it.
    EXPECT_EQ(child<QSpinBox>(continuous(), "sBoxSecondInt")->value(), 30);
    click_tab("button_scheduled_position");

    name->setText("Renamed");
    ASSERT_TRUE(bar()->content_changed());
    ASSERT_TRUE(to_title.last().at(0).toBool());
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Cancel", "Do you want to quit without saving?"));
        click_tab("button_continuous_position", &script);
    }
    EXPECT_EQ(stack()->currentIndex(), 0);
    EXPECT_EQ(checked_buttons(), (QStringList{"button_scheduled_position"}));
    EXPECT_TRUE(bar()->content_changed());
    EXPECT_EQ(name->text(), "Renamed");

    // Ok: the flag goes false to the title bar, the edits are dropped, then the page changes.
    QStringList order;
    // The three signals write into one list, so the check below covers their order and not just
    // their number. A false flag is written as 0.
    QObject::connect(bar(), &class_hub_tab_bar::signal_content_changed,
                     [&](bool c) { order << QString("content_changed(%1)").arg(c); });
    QObject::connect(bar(), &class_hub_tab_bar::signal_remove_dirty, [&] { order << "remove_dirty"; });
    QObject::connect(bar(), &class_hub_tab_bar::signal_select_panel,
                     [&](int t) { order << QString("select_panel(%1)").arg(t); });
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok"));
        click_tab("button_continuous_position", &script);
    }
    EXPECT_EQ(order, (QStringList{"content_changed(0)", "remove_dirty", "select_panel(1)"}));
    EXPECT_EQ(stack()->currentIndex(), 1);
    EXPECT_FALSE(bar()->content_changed());
    EXPECT_FALSE(to_title.last().at(0).toBool());
    // The device still has the old name: Ok drops the edit and does not save it.
    EXPECT_EQ(positioning().schedules.items.at(0).name, "School run");

    // Continuous edits are guarded too; they are not dropped but read again on the next show.
    child<QSpinBox>(continuous(), "sBoxSecondInt")->setValue(45);
    ASSERT_TRUE(bar()->content_changed());
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok"));
        click_tab("button_scheduled_position", &script);
    }
    EXPECT_EQ(stack()->currentIndex(), 0);
    EXPECT_EQ(name->text(), "School run");
    click_tab("button_continuous_position");
    // Back to 30 from the device, so the 45 did not outlive the change of page.
    EXPECT_EQ(child<QSpinBox>(continuous(), "sBoxSecondInt")->value(), 30);
    EXPECT_EQ(positioning().continuous_interval, 30);
}

TEST_F(fix_hub_test, a_logout_through_the_hub_empties_both_tabs)
{
    connect_device();
    make_hub();
    show_hub();
    auto* list = child<QTableView>(schedules(), "table_view_data");
    ASSERT_EQ(list->model()->rowCount(), 2);
    log_out();
    // Logging out on the sdk is followed by telling the hub through its slot; the test makes both
    // calls itself, in this order.
    hub->slot_login_state_changed(false);
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_FALSE(child<QWidget>(schedules(), "widget_setting")->isEnabled());
    click_tab("button_continuous_position");
    EXPECT_FALSE(child<QSpinBox>(continuous(), "sBoxSecondInt")->isEnabled());

    // Logged in again: the shown tab reads at once, the other on its show.
    log_in();
    hub->slot_login_state_changed(true);
    // The continuous tab is the one shown here, so it is enabled without another click.
    EXPECT_TRUE(child<QSpinBox>(continuous(), "sBoxSecondInt")->isEnabled());
    click_tab("button_scheduled_position");
    EXPECT_EQ(list->model()->rowCount(), 2);
}

} // namespace

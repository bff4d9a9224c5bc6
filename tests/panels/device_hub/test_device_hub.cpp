// The device-settings hub as trail_desk loads it, with the status, general and
// advanced tabs in the program folder and the other three tabs' libraries
// missing (as in an installation that lacks them): what
// it loads and wires, which page each tab shows before and after a login to
// the simulated device, the tab bar and its guard for unsaved edits, the SIM
// state and the member count.
#include "class_config_xml.h"
#include "class_widget_device_setting_plugin.h"
#include "hub_fixture.h"

#include <QLibrary>
#include <QSignalSpy>

namespace {

class device_hub : public hub_fixture
{
protected:
    QString current_page_setting() { return class_config_xml("setting.xml").get_value("current_page"); }
    bool checked(int id) const { return tab_button(id)->isChecked(); }
    int checked_count() const
    {
        int n = 0;
        for (int i = 0; i < 6; ++i)
            n += tab_button(i)->isChecked() ? 1 : 0;
        return n;
    }
};

TEST_F(device_hub, loads_the_built_tabs_onto_their_pages_and_leaves_the_others_empty)
{
    start_without_device();
    td_test::debug_capture debug;
    make_hub();
    for (int id : {0, 2, 3}) {
        ASSERT_NE(tab(id), nullptr) << id;
        EXPECT_EQ(tab(id)->parentWidget()->objectName(), QString("page_device_setting_%1").arg(id));
        EXPECT_TRUE(hub->library(id)->isLoaded());
        EXPECT_EQ(hub->library(id)->parent(), hub.get());
    }
    EXPECT_EQ(QString(tab(0)->metaObject()->className()), "class_status_device_setting_main");
    EXPECT_EQ(QString(tab(2)->metaObject()->className()), "class_general_device_setting_main");
    EXPECT_EQ(QString(tab(3)->metaObject()->className()), "class_advanced_device_setting_main");
    // One debug line each for the missing tabs.
    EXPECT_EQ(debug.count("class_widget_device_setting_main::load_ui"), 3);
    for (const char* missing : {"panel_members", "panel_history", "panel_mailbox"}) {
        EXPECT_TRUE(debug.contains(
            QString("%1/ui_plugins/lib%2.so").arg(QCoreApplication::applicationDirPath(), missing)))
            << missing;
    }
    for (int id : {1, 4, 5}) {
        EXPECT_EQ(tab(id), nullptr);
        EXPECT_FALSE(hub->library(id)->isLoaded());
    }
    // The tab bar starts on "Status", the page on the status tab.
    EXPECT_TRUE(checked(0));
    EXPECT_EQ(checked_count(), 1);
    EXPECT_EQ(shown_page(), 0);
    // The skin reached the tabs at construction (they apply their own sheets).
    EXPECT_FALSE(tab(2)->styleSheet().isEmpty());
    EXPECT_FALSE(find<QWidget>("widget_device_setting_plugin")->styleSheet().isEmpty());
}

TEST_F(device_hub, without_a_login_only_general_and_advanced_show_their_own_pages)
{
    start_without_device();
    make_hub();
    struct
    {
        int tab;
        int page;
    } cases[] = {{1, 0}, {2, 2}, {3, 3}, {4, 0}, {5, 0}, {0, 0}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        click_tab(c.tab);
        EXPECT_EQ(shown_page(), c.page);
        EXPECT_TRUE(checked(c.tab));
        EXPECT_EQ(checked_count(), 1);
        EXPECT_EQ(current_page_setting(), QString::number(c.tab));
    }
    // The status tab's login page says why, in the words of the tab asked for.
    click_tab(4);
    EXPECT_EQ(text_of("label_no_device"),
              "There is no device connected, please connect your device with PC.");
    EXPECT_FALSE(find<QPushButton>("btn_login")->isEnabled());
    // Going back to the device page does nothing without a login.
    hub->slot_turn_to_device_widget(4);
    EXPECT_EQ(shown_page(), 0);
}

TEST_F(device_hub, after_a_login_each_tab_shows_its_page_until_the_device_goes)
{
    connect_device();
    make_hub();
    report(true);
    click_tab(4); // chosen before the login: shown once logged in
    EXPECT_EQ(shown_page(), 0);
    EXPECT_EQ(text_of("label_no_device"), "You haven't loged in, please log in.");
    log_in("123456");
    EXPECT_EQ(shown_page(), 4);
    ASSERT_GE(logins->count(), 1);
    EXPECT_TRUE(logins->last().at(0).toBool());
    for (int id : {0, 1, 2, 3, 5}) {
        click_tab(id);
        EXPECT_EQ(shown_page(), id);
    }
    hub->slot_turn_to_device_widget(7);
    EXPECT_EQ(shown_page(), 5) << "beyond the tabs: nothing";
    click_tab(2);
    hub->slot_turn_to_device_widget(-1);
    EXPECT_EQ(shown_page(), 2);

    // Gone while "General" is on screen: it stays; the login is over.
    report(false);
    EXPECT_FALSE(hub->logged_in());
    EXPECT_EQ(shown_page(), 2);
    click_tab(1);
    EXPECT_EQ(shown_page(), 0);
    report(true);
    EXPECT_EQ(shown_page(), 0);
}

TEST_F(device_hub, a_failed_login_moves_to_status_without_writing_the_setting)
{
    connect_device();
    make_hub();
    report(true);
    click_tab(5);
    ASSERT_EQ(current_page_setting(), "5");
    write("config/setting.xml",
          "<?xml version=\"1.0\"?>\n<setting>\n    <current_page>5</current_page>\n</setting>\n");
    const QByteArray before = read("config/setting.xml");
    hub->slot_login_success(false);
    EXPECT_EQ(shown_page(), 0);
    EXPECT_EQ(hub->current_page(), 0);
    EXPECT_TRUE(checked(0));
    EXPECT_EQ(checked_count(), 1);
    EXPECT_EQ(read("config/setting.xml"), before);

    // A login result while no device is connected changes nothing.
    report(false);
    const int count = logins->count();
    hub->slot_login_success(true);
    EXPECT_EQ(logins->count(), count);
    EXPECT_FALSE(hub->logged_in());
}

TEST_F(device_hub, only_a_sim_that_becomes_unusable_ends_the_login)
{
    td_test::emulator_fixture& emu = connect_device();
    make_hub();
    report(true);
    click_tab(2);
    click_tab(0);
    log_in("123456");
    click_tab(2);
    const int logins_before = requests_of(0x0040);

    // 0 and 5 are usable: the login stays, and nothing logs in again.
    for (int usable : {5, 0}) {
        QSignalSpy reported(sdk.get(), &class_bl_interface::signal_usim_status);
        emu.device().control(QString("sim-state %1").arg(usable));
        ASSERT_TRUE(td_test::pump_until([&] { return !reported.isEmpty(); })) << usable;
        td_test::pump(100); // what the hub does with the report it does within it
        EXPECT_TRUE(hub->logged_in()) << usable;
        EXPECT_EQ(shown_page(), 2);
    }
    EXPECT_EQ(requests_of(0x0040), logins_before);

    // No card: logged out, the general tab stays on screen logged out.
    const int count = logins->count();
    emu.device().control("sim-state 1");
    ASSERT_TRUE(td_test::pump_until([&] { return !hub->logged_in(); }));
    ASSERT_EQ(logins->count(), count + 1);
    EXPECT_FALSE(logins->last().at(0).toBool());
    EXPECT_EQ(shown_page(), 2);
    EXPECT_FALSE(find<QWidget>("widget_03")->isVisible()) << "the device name section goes with the login";
}

TEST_F(device_hub, a_device_without_members_lands_on_the_member_tab)
{
    connect_device();
    make_hub();
    report(true);
    log_in("123456");
    hub->slot_member_count(3);
    EXPECT_EQ(hub->current_page(), 0);
    // What the main window runs on signal_has_member(0).
    QSignalSpy has_member(hub.get(), &class_widget_device_setting_main::signal_has_member);
    hub->slot_has_member(0);
    ASSERT_EQ(has_member.count(), 1);
    EXPECT_EQ(hub->current_page(), 1);
    emit hub->signal_set_tab_checked_in_device_setting(1);
    hub->slot_turn_to_device_widget(1);
    EXPECT_EQ(shown_page(), 1);
    EXPECT_TRUE(checked(1));
    EXPECT_EQ(checked_count(), 1);
}

TEST_F(device_hub, leaving_a_tab_with_unsaved_edits_asks_first)
{
    start_without_device();
    make_hub();
    click_tab(2);
    auto* weight = find<QLineEdit>("line_edit_weight");
    weight->setText("61.5");
    ASSERT_TRUE(find<QPushButton>("button_save")->isEnabled());
    ASSERT_GE(dirty->count(), 1);
    EXPECT_TRUE(dirty->last().at(0).toBool()) << "the hub hands the flag on to the title bar";

    // Cancel: "General" stays, the clicked tab is not checked, nothing is said.
    QString asked;
    {
        td_test::dialog_script script;
        script.then("class_message_box", note(asked, "Cancel"));
        click_tab(0);
        finish(script);
    }
    EXPECT_EQ(asked, "Confirmation|Do you want to quit without saving?");
    EXPECT_TRUE(checked(2));
    EXPECT_FALSE(checked(0));
    EXPECT_EQ(shown_page(), 2);

    // Ok: the flag goes, the tab bar asks the tabs to drop their edits, then moves.
    QStringList order;
    QObject::connect(hub.get(), &class_widget_device_setting_main::signal_content_changed,
                     [&](bool c) { order << QString("content_changed(%1)").arg(c); });
    auto* bar = find<class_widget_device_setting_plugin>("widget_device_setting_plugin");
    QObject::connect(bar, &class_widget_device_setting_plugin::signal_remove_dirty,
                     [&] { order << "remove_dirty"; });
    QObject::connect(bar, &class_widget_device_setting_plugin::signal_select_panel,
                     [&](int id) { order << QString("select_panel(%1)").arg(id); });
    {
        td_test::dialog_script script;
        script.then("class_message_box", press("Ok"));
        click_tab(0);
        finish(script);
    }
    EXPECT_EQ(order, (QStringList{"content_changed(0)", "remove_dirty", "select_panel(0)"}));
    EXPECT_FALSE(bar->content_changed());
    EXPECT_TRUE(checked(0));
    EXPECT_EQ(shown_page(), 0);

    // Clean: no question.
    {
        td_test::dialog_script script;
        click_tab(1);
        td_test::pump(200); // a question would come within it
        EXPECT_TRUE(script.seen.isEmpty());
    }
    EXPECT_TRUE(checked(1));
}

TEST_F(device_hub, a_missing_skin_is_not_passed_on)
{
    start_without_device();
    make_hub();
    QSignalSpy skins(hub.get(), &class_widget_device_setting_main::signal_change_skin);
    hub->slot_change_skin(0);
    ASSERT_EQ(skins.count(), 1);
    EXPECT_FALSE(hub->styleSheet().isEmpty());

    td_test::debug_capture debug;
    QFile::remove(path("resource/skin/default/device_setting/class_widget_device_setting_main.qss"));
    hub->slot_change_skin(0);
    EXPECT_EQ(skins.count(), 1);
    EXPECT_TRUE(debug.contains("slot_change_skin::open qss file fail::"));
}

} // namespace

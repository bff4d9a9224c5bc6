// trail_desk's main window with the real position-settings page and its tabs,
// the connection and the login panels against the simulated device: the page
// is reached once logged in, and its unsaved edits are guarded by the title
// bar when another page is chosen.
#include "class_widget_main.h"
#include "position_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>

namespace {

class fix_hub_in_trail_desk : public position_fixture
{
protected:
    void SetUp() override
    {
        position_fixture::SetUp();
        for (const char* panel :
             {"panel_link", "panel_accounts", "panel_fix_hub", "panel_timed_fix", "panel_tracking"})
            install_panel(panel, td_test::dist_dir() + "/ui_plugins");
    }
    static QPushButton* title_button(class_widget_main& w, const char* name)
    {
        return w.findChild<QWidget*>("widget_plugin")->findChild<QPushButton*>(name);
    }
    static int page(class_widget_main& w)
    {
        return w.findChild<QStackedWidget*>("stacket_widget_plugin")->currentIndex();
    }
    // The login from the title bar, as the user makes it.
    void log_in_from_title_bar(class_widget_main& w)
    {
        QPushButton* login = title_button(w, "button_login");
        ASSERT_TRUE(td_test::pump_until([&] { return login->isEnabled(); }));
        td_test::dialog_script script;
        script.then("class_login_entry", [](QWidget* d) {
            child<QLineEdit>(d, "lePassword")->setText("roam2014");
            child<QPushButton>(d, "btnOK")->click();
        });
        script.then("class_message_box_fade");
        login->click();
        finish(script);
        ASSERT_EQ(login->text(), "Log out");
    }
};

TEST_F(fix_hub_in_trail_desk, leaving_the_page_with_unsaved_edits_asks_and_ok_drops_them)
{
    emu = &start_device(QStringLiteral("used"), false);
    set_schedules({schedule(1, "Morning walk", "07:00-07:00", 1440, 31)});
    class_widget_main w(static_cast<QApplication*>(qApp));
    w.resize(1000, 700);
    w.show();
    QPushButton* positions = title_button(w, "button_position_setting");
    ASSERT_NE(positions, nullptr);
    log_in_from_title_bar(w);
    ASSERT_TRUE(positions->isEnabled());
    positions->click();
    ASSERT_EQ(page(w), UI_PLUGIN_FIX_HUB);

    QWidget* hub = w.plugin_widget(UI_PLUGIN_FIX_HUB);
    ASSERT_NE(hub, nullptr);
    QWidget* schedules = child<QWidget>(hub, "class_scheduled_position_setting_main");
    auto* list = child<QTableView>(schedules, "table_view_data");
    ASSERT_TRUE(td_test::pump_until([&] { return list->model()->rowCount() == 1; }));
    auto* name = child<QLineEdit>(schedules, "line_edit_pos_name");
    EXPECT_EQ(name->text(), "Morning walk");

    // Edited, then another page: Cancel stays with the edits.
    name->setText("Evening walk");
    QPushButton* connection = title_button(w, "button_connect");
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Cancel", "Do you want to quit without saving?"));
        connection->click();
        finish(script);
    }
    EXPECT_EQ(page(w), UI_PLUGIN_FIX_HUB);
    EXPECT_EQ(name->text(), "Evening walk");

    // Ok leaves; the edits are gone when the page comes back.
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok"));
        connection->click();
        finish(script);
    }
    EXPECT_EQ(page(w), UI_PLUGIN_LINK);
    positions->click();
    EXPECT_EQ(page(w), UI_PLUGIN_FIX_HUB);
    EXPECT_EQ(name->text(), "Morning walk");
    EXPECT_EQ(positioning().schedules.items.at(0).name, "Morning walk");
    // Clean, the page is left without a question.
    connection->click();
    EXPECT_EQ(page(w), UI_PLUGIN_LINK);

    // A new schedule being added is dropped the same way.
    positions->click();
    child<QPushButton>(schedules, "btn_add")->click();
    ASSERT_EQ(list->model()->rowCount(), 2);
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok", "Do you want to quit without saving?"));
        connection->click();
        finish(script);
    }
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(positioning().schedules.items.size(), 1);

    // Logged out from the title bar: the page is out of reach and emptied.
    {
        td_test::dialog_script script;
        script.then("class_logout", [](QWidget* d) { child<QPushButton>(d, "btnOK")->click(); });
        title_button(w, "button_login")->click();
        finish(script);
    }
    EXPECT_FALSE(positions->isEnabled());
    EXPECT_EQ(list->model()->rowCount(), 0);
}

} // namespace

// The geo-fencing panel as tab 2 of the position settings, loaded from
// ui_plugins/ beside the test program as the program loads it: its place, its
// skin, and the hub's rows (the unsaved-edits flag, the login state, the tab
// bar's dropping of unsaved edits), against the simulated device.
#include "class_widget_position_setting_main.h"
#include "class_widget_position_setting_plugin.h"
#include "position_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>

namespace {

class zones_in_hub_test : public position_fixture
{
protected:
    void SetUp() override
    {
        position_fixture::SetUp();
        for (const char* panel : {"panel_timed_fix", "panel_tracking", "panel_zones"})
            install_panel(panel, td_test::dist_dir() + "/ui_plugins");
        ASSERT_TRUE(QFile::link(td_test::dist_dir() + "/js_gps", path("js_gps")));
        set_config("tile_url", "");
    }
    void TearDown() override
    {
        hub.reset();
        position_fixture::TearDown();
    }
    QWidget* zones() { return hub->panel(UI_POSITION_PLUGIN_GEO_FENCING); }
    class_widget_position_setting_plugin* bar()
    {
        return child<class_widget_position_setting_plugin>(hub.get(), "widget_plugin_positon");
    }
    QAbstractItemModel* fences() { return child<QTableView>(zones(), "list_fence")->model(); }
    void click_tab(const char* name) { child<QPushButton>(hub.get(), name)->click(); }

    std::unique_ptr<class_widget_position_setting_main> hub;
};

TEST_F(zones_in_hub_test, the_fences_are_tab_two_and_follow_the_hubs_rows)
{
    connect_device();
    emu->device().call([](class_emulator_engine& e) {
        emulator_fence f;
        f.id = 3;
        f.name = "Home";
        f.circles = {{139.7671, 35.6812, 300}};
        e.state().fencing.fences.items = {f};
    });
    hub = std::make_unique<class_widget_position_setting_main>(sdk.get());
    hub->resize(1000, 720);
    ASSERT_NE(zones(), nullptr);
    EXPECT_STREQ(zones()->metaObject()->className(), "class_geo_fencing_main");
    auto* stack = child<QStackedWidget>(hub.get(), "stacked_widget_plugin_position");
    EXPECT_EQ(zones()->parentWidget(), stack->widget(UI_POSITION_PLUGIN_GEO_FENCING));
    EXPECT_FALSE(zones()->styleSheet().isEmpty()) << "the skin's geo_fencing style sheet";
    hub->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hub.get()));
    // Nothing is read before the tab is shown.
    EXPECT_TRUE(requests_of(0x2D).isEmpty());
    click_tab("button_geo_fencing");
    ASSERT_TRUE(td_test::pump_until([&] { return fences()->rowCount() == 1; }));
    EXPECT_EQ(requests_of(0x2D).size(), 1);

    // The panel's flag reaches the tab bar; leaving asks, and Ok drops the edits.
    auto* name = child<QLineEdit>(zones(), "name");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Home 2");
    EXPECT_TRUE(bar()->content_changed());
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok", "Do you want to quit without saving?"));
        click_tab("button_scheduled_position");
        finish(script);
    }
    EXPECT_FALSE(bar()->content_changed());
    click_tab("button_geo_fencing");
    ASSERT_TRUE(td_test::pump_until([&] { return name->text() == "Home"; }));

    // A new fence is dropped the same way.
    child<QPushButton>(zones(), "btn_fence_add")->click();
    EXPECT_EQ(fences()->rowCount(), 2);
    EXPECT_TRUE(bar()->content_changed());
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok"));
        click_tab("button_continuous_position");
        finish(script);
    }
    EXPECT_EQ(fences()->rowCount(), 1);

    // The hub's logout empties the fences (its login row).
    hub->slot_login_state_changed(false);
    EXPECT_EQ(fences()->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(zones(), "btn_fence_add")->isEnabled());
}

} // namespace

// The geo-fencing page end to end with the simulated device and the real map
// page: fences listed and drawn, added by a click on the map, edited on the map
// and in the form, saved, switched, previewed and deleted; the unsaved-edits
// state and its questions; logout, failures and values the form cannot show.
#include "class_calendar_plugin.h"
#include "class_manual_timeedit.h"
#include "class_spinbox.h"
#include "fence_record.h"
#include "zones_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

namespace {

class zones_page_test : public zones_fixture
{
protected:
    void TearDown() override
    {
        zones_fixture::TearDown();
        model()->set_bl_interface(nullptr);
    }
    // Logged in with these fences, the page made and shown with the first fence drawn.
    void open(const QList<emulator_fence>& fences, int first_circles = -1)
    {
        connect_device();
        set_fences(fences);
        make_panel();
        show_panel(first_circles >= 0 ? first_circles
                                      : (fences.isEmpty() ? -1 : fences.first().circles.size()));
    }
    QString name() { return w<QLineEdit>("name")->text(); }
    void type_name(const QString& text)
    {
        QLineEdit* edit = w<QLineEdit>("name");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QString label_colour(const char* label) { return w<QLabel>(label)->styleSheet(); }
    void switch_tab_and_back()
    {
        panel->hide();
        panel->show();
    }
    td_test::dialog_script::action ok_answer(const QString& text = QString()) { return answer("Ok", text); }
    td_test::dialog_script::action cancel_answer() { return answer("Cancel"); }
};

TEST_F(zones_page_test, the_fences_are_listed_and_the_first_is_drawn_and_shown)
{
    emulator_fence home = fence(1, "Home", three_circles());
    home.week_days = 0x41;
    home.notify = 2;
    home.beep = 1;
    home.volume = 1;
    home.pattern = 4;
    home.duration = 30;
    home.interval = 90;
    home.start_hour = 7;
    home.start_minute = 30;
    home.end_hour = 18;
    home.end_minute = 5;
    home.end_year = 2025;
    home.end_month = 3;
    home.end_day = 31;
    emulator_fence school = fence(2, "学校", {{139.70, 35.69, 150}});
    school.option = 0;
    open({home, school});

    EXPECT_EQ(rows(), QStringList({"Home", "学校"}));
    EXPECT_EQ(selected_row(), 0);
    EXPECT_FALSE(w<QLabel>("label_6")->isVisible());
    // The circles went to the page once it was ready, in order, not editable by the program's word.
    QList<message> adds;
    for (const message& m : calls)
        if (m.first == "add_circle")
            adds << m;
    ASSERT_EQ(adds.size(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(adds[k].second.value("lng").toDouble(), three_circles()[k].longitude);
        EXPECT_DOUBLE_EQ(adds[k].second.value("lat").toDouble(), three_circles()[k].latitude);
        EXPECT_EQ(adds[k].second.value("radius").toInt(), three_circles()[k].radius);
        EXPECT_FALSE(adds[k].second.value("editable").toBool());
    }
    EXPECT_EQ(count_of("init_gps_view", calls), 1);
    for (const message& m : calls)
        if (m.first == "init_gps_view")
            EXPECT_EQ(m.second.value("search_available").toInt(), 10);
    const QVariantList drawn = page_circles();
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_NEAR(drawn[1].toMap().value("lat").toDouble(), 35.6850, 1e-9);
    EXPECT_EQ(drawn[2].toMap().value("radius").toInt(), 150);
    // The form.
    EXPECT_EQ(name(), "Home");
    EXPECT_TRUE(w<QCheckBox>("chk_date")->isChecked());
    EXPECT_EQ(w<class_calendar_plugin>("position_year_start")->date(), QDate(2024, 1, 1));
    EXPECT_EQ(w<class_calendar_plugin>("position_year_end")->date(), QDate(2025, 3, 31));
    EXPECT_EQ(w<class_manual_timeedit>("position_period_hour")->text(), "07");
    EXPECT_EQ(w<class_manual_timeedit>("position_period_minute")->text(), "30");
    EXPECT_EQ(w<class_manual_timeedit>("position_period_hour_2")->text(), "18");
    EXPECT_EQ(w<class_manual_timeedit>("position_period_minute_2")->text(), "05");
    EXPECT_EQ(w<class_spinbox>("position_interval_hour")->value(), 1);
    EXPECT_EQ(w<class_spinbox>("position_interval_minute")->value(), 30);
    EXPECT_TRUE(w<QCheckBox>("chk_1")->isChecked()) << "Sunday";
    EXPECT_TRUE(w<QCheckBox>("chk_2")->isChecked()) << "Monday";
    for (const char* day : {"chk_3", "chk_4", "chk_5", "chk_6", "chk_7", "chk_all"})
        EXPECT_FALSE(w<QCheckBox>(day)->isChecked()) << day;
    EXPECT_TRUE(w<QRadioButton>("chk_notification2")->isChecked());
    EXPECT_TRUE(w<QRadioButton>("beep_on")->isChecked());
    EXPECT_EQ(w<QComboBox>("beep_volume")->currentText(), "Small");
    EXPECT_EQ(w<QComboBox>("beep_pattern")->currentText(), "Pattern 4");
    EXPECT_EQ(w<class_spinbox>("beep_dur")->value(), 30);
    // Clean: nothing to save, the list free to move.
    EXPECT_FALSE(flag());
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btn_cancel")->isEnabled());
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Delete");
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
    EXPECT_TRUE(list()->is_changeable());
    EXPECT_EQ(label_colour("label_8"), "QLabel { color : black; }");
    EXPECT_EQ(fence_state().value("limit").toInt(), 10);

    // The second fence, drawn in place of the first.
    press(1, 0);
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_EQ(name(), "学校");
    EXPECT_FALSE(w<QCheckBox>("chk_date")->isChecked());
    EXPECT_FALSE(w<class_calendar_plugin>("position_year_start")->isEnabled());
    EXPECT_EQ(w<class_calendar_plugin>("position_year_start")->date(), QDate::currentDate());
    EXPECT_TRUE(w<QCheckBox>("chk_all")->isChecked());
    EXPECT_FALSE(flag());
    // Nothing was written.
    EXPECT_TRUE(requests_of(0x2F).isEmpty());
    EXPECT_TRUE(requests_of(0x31).isEmpty());
}

TEST_F(zones_page_test, a_fence_is_added_by_a_click_on_the_map_and_saved)
{
    open({fence(1, "Home", three_circles())});
    td_test::dialog_script script;
    click("btn_fence_add");
    ASSERT_TRUE(wait_for_map(0));
    EXPECT_EQ(rows(), QStringList({"Home", "name1"}));
    EXPECT_EQ(selected_row(), 1);
    EXPECT_EQ(name(), "name1");
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btn_fence_add")->isEnabled());
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Cancel");
    EXPECT_FALSE(w<QPushButton>("btn_cancel")->isVisible());
    EXPECT_TRUE(flag());
    EXPECT_EQ(label_colour("label_8"), "QLabel { color : red; }");
    // Not savable without a circle.
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());

    const QPoint at(view()->width() / 2, view()->height() / 2);
    click_map(at);
    ASSERT_TRUE(td_test::pump_until([&] { return page_circles().size() == 1; }, 5000));
    EXPECT_EQ(label_colour("label_8"), "QLabel { color : black; }");
    EXPECT_TRUE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_TRUE(flag());
    const QVariantMap drawn = page_circles()[0].toMap();
    EXPECT_GE(drawn.value("radius").toInt(), 50);
    EXPECT_LE(drawn.value("radius").toInt(), 32767);

    td_test::dialog_script saved;
    saved.then("class_message_box_fade", notice("Save successfully."));
    click("btn_save", saved);
    ASSERT_EQ(device_fences().size(), 2);
    const emulator_fence stored = device_fences()[1];
    EXPECT_EQ(stored.name, "name1");
    ASSERT_EQ(stored.circles.size(), 1);
    EXPECT_NEAR(stored.circles[0].latitude, drawn.value("lat").toDouble(), 1e-9);
    EXPECT_EQ(stored.circles[0].radius, drawn.value("radius").toInt());
    EXPECT_EQ(stored.option, 1);
    EXPECT_EQ(stored.week_days, 127);
    EXPECT_EQ(stored.interval, 10);
    EXPECT_EQ(stored.end_year, 9999);
    EXPECT_EQ(QDate(stored.start_year, stored.start_month, stored.start_day), QDate::currentDate());
    fencing_item row;
    ASSERT_TRUE(model()->get_item(model()->index(1, 0), row));
    EXPECT_EQ(row.id, stored.id);
    EXPECT_FALSE(flag());
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Delete");
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
}

} // namespace

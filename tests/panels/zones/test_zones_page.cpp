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
#include <QDesktopServices>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalSpy>
#include <QWebPage>

#include <QtTest/qtestspontaneevent.h>
#include <cmath>

namespace {

// Each test drives the page through its widgets and its map, then checks both ends: the form and
// list on one side, the simulated device's fences and requests on the other. Two logs stand
// between them: calls holds what the program told the map page, page_messages what the map page
// reported back.
class zones_page_test : public zones_fixture
{
protected:
    // The base teardown runs first, while the model still has its interface. The model is still
    // there afterwards, so a pointer left in it would outlast this test; that is why it is cleared
    // last.
    void TearDown() override
    {
        zones_fixture::TearDown();
        model()->set_bl_interface(nullptr);
    }
    // Logged in with these fences, the page made and shown with the first fence drawn.
    void open(const QList<emulator_fence>& fences, int first_circles = -1)
    {
        // The order matters: the device must be connected and hold its fences before the page is
        // made and shown, because showing it is what reads the list.
        connect_device();
        set_fences(fences);
        make_panel();
        // With first_circles left at -1 the count comes from the first fence, so a fence with
        // three_circles() waits for 3. An empty list passes -1 on, since first() must not be
        // called on an empty list.
        show_panel(first_circles >= 0 ? first_circles
                                      : (fences.isEmpty() ? -1 : fences.first().circles.size()));
    }
    QString name() { return w<QLineEdit>("name")->text(); }
    // Types as a user would, one key event for each character, so the page's rules see every
    // intermediate text. selectAll makes the first key replace the old name. An empty text would
    // send no key and leave the old name, so tests that need an empty name call clear() instead.
    void type_name(const QString& text)
    {
        QLineEdit* edit = w<QLineEdit>("name");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Returns the whole style sheet, so the tests compare it with the exact string the page sets,
    // spaces included.
    QString label_colour(const char* label) { return w<QLabel>(label)->styleSheet(); }
    // Hiding and showing from the program gives events that are not spontaneous, which the page
    // takes as leaving the tab and opening it again. Minimising the window arrives as spontaneous
    // events and is tested apart from this.
    void switch_tab_and_back()
    {
        panel->hide();
        panel->show();
    }
    td_test::dialog_script::action ok_answer(const QString& text = QString()) { return answer("Ok", text); }
    td_test::dialog_script::action cancel_answer() { return answer("Cancel"); }
};

// Gives the first fence a distinct value in nearly every field, so that a field wired to the wrong
// widget shows up, then moves to a second fence to see that nothing of the first remains.
TEST_F(zones_page_test, the_fences_are_listed_and_the_first_is_drawn_and_shown)
{
    emulator_fence home = fence(1, "Home", three_circles());
    // 0x41 has two bits set, 0 and 6, so exactly two day boxes must be ticked further down, Sunday
    // and Monday.
    home.week_days = 0x41;
    home.notify = 2;
    home.beep = 1;
    home.volume = 1;
    home.pattern = 4;
    home.duration = 30;
    // The interval is one number of minutes on the device and two fields in the form: 90 becomes 1
    // hour and 30 minutes.
    home.interval = 90;
    home.start_hour = 7;
    home.start_minute = 30;
    home.end_hour = 18;
    home.end_minute = 5;
    // The end date is what makes the date box come up ticked for this fence; the second fence sets
    // none here and comes up with the box clear and the date fields disabled.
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
    for (const message& m : calls) {
        if (m.first == "init_gps_view") {
            EXPECT_EQ(m.second.value("search_available").toInt(), 10);
        }
    }
    // Reads the circles back from the page itself, so this checks what was drawn and not just what
    // was sent. The tolerance is there because a coordinate can come back from the map changed in
    // its last digits.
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
    // 90 / 60 = 1 hour, remainder 30 minutes.
    EXPECT_EQ(w<class_spinbox>("position_interval_hour")->value(), 1);
    EXPECT_EQ(w<class_spinbox>("position_interval_minute")->value(), 30);
    EXPECT_TRUE(w<QCheckBox>("chk_1")->isChecked()) << "Sunday";
    EXPECT_TRUE(w<QCheckBox>("chk_2")->isChecked()) << "Monday";
    // The Every Day box belongs in this list too: it may be ticked only when all seven days are.
    for (const char* day : {"chk_3", "chk_4", "chk_5", "chk_6", "chk_7", "chk_all"})
        EXPECT_FALSE(w<QCheckBox>(day)->isChecked()) << day;
    EXPECT_TRUE(w<QRadioButton>("chk_notification2")->isChecked());
    EXPECT_TRUE(w<QRadioButton>("beep_on")->isChecked());
    EXPECT_EQ(w<QComboBox>("beep_volume")->currentText(), "Small");
    EXPECT_EQ(w<QComboBox>("beep_pattern")->currentText(), "Pattern 4");
    EXPECT_EQ(w<class_spinbox>("beep_dur")->value(), 30);
    // Clean: nothing to save, the list free to move.
    EXPECT_FALSE(flag());
    // Save and Cancel follow the unsaved-edits state. Filling the form from the device also
    // changes the widgets, and that must not be counted as an edit.
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btn_cancel")->isEnabled());
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Delete");
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
    EXPECT_TRUE(list()->is_changeable());
    EXPECT_EQ(label_colour("label_8"), "QLabel { color : black; }");
    EXPECT_EQ(fence_state().value("limit").toInt(), 10);
    // The program's page has the viewer's layer too; the fences show without its buttons.
    EXPECT_EQ(eval("document.querySelectorAll('.td-button').length").toInt(), 0);

    // The second fence, drawn in place of the first.
    press(1, 0);
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_EQ(name(), "学校");
    EXPECT_FALSE(w<QCheckBox>("chk_date")->isChecked());
    EXPECT_FALSE(w<class_calendar_plugin>("position_year_start")->isEnabled());
    // With the date box clear the stored dates are not shown; the disabled field holds today
    // instead.
    EXPECT_EQ(w<class_calendar_plugin>("position_year_start")->date(), QDate::currentDate());
    EXPECT_TRUE(w<QCheckBox>("chk_all")->isChecked());
    EXPECT_FALSE(flag());

    // Two fences shown before the page is ready: only the second one's circles go to it.
    calls.clear();
    press(0, 0);
    press(1, 0);
    ASSERT_TRUE(wait_for_map(1));
    // The log was cleared before the two presses, which follow each other without a wait. Had the
    // first fence's three circles been sent as well, the count would be 4.
    EXPECT_EQ(count_of("add_circle", calls), 1);
    EXPECT_EQ(page_circles()[0].toMap().value("radius").toInt(), 150);
    // Nothing was written.
    EXPECT_TRUE(requests_of(0x2F).isEmpty());
    EXPECT_TRUE(requests_of(0x31).isEmpty());
}

// Follows a new fence from a temporary row in the list to a stored one: the row appears at once,
// the device hears of it only on Save, and the row then takes the id the device holds.
TEST_F(zones_page_test, a_fence_is_added_by_a_click_on_the_map_and_saved)
{
    open({fence(1, "Home", three_circles())});
    click("btn_fence_add");
    // A new fence has no circles, so the map is ready with 0 of them. Clicking before the page is
    // ready would be lost.
    ASSERT_TRUE(wait_for_map(0));
    EXPECT_EQ(rows(), QStringList({"Home", "name1"}));
    EXPECT_EQ(selected_row(), 1);
    EXPECT_EQ(name(), "name1");
    // While a fence is being added the whole list is disabled. Edits to a stored fence are milder:
    // the list stays enabled and is merely not changeable.
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btn_fence_add")->isEnabled());
    // The same button deletes a stored fence and drops a new one, and its text tells which. The
    // separate Cancel button is hidden meanwhile, as there are no stored values to go back to.
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Cancel");
    EXPECT_FALSE(w<QPushButton>("btn_cancel")->isVisible());
    EXPECT_TRUE(flag());
    EXPECT_EQ(label_colour("label_8"), "QLabel { color : red; }");
    // Not savable without a circle.
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());

    const QPoint at(view()->width() / 2, view()->height() / 2);
    click_map(at);
    // The circle is made by the page's own script, so the test runs the event loop until it
    // appears instead of checking straight after the click.
    ASSERT_TRUE(td_test::pump_until([&] { return page_circles().size() == 1; }));
    EXPECT_EQ(label_colour("label_8"), "QLabel { color : black; }");
    EXPECT_TRUE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_TRUE(flag());
    const QVariantMap drawn = page_circles()[0].toMap();
    // The page picks the radius of a clicked circle, so only its range is checked. The upper end,
    // 32767, is the largest value of a signed 16-bit number.
    EXPECT_GE(drawn.value("radius").toInt(), 50);
    EXPECT_LE(drawn.value("radius").toInt(), 32767);

    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    ASSERT_EQ(device_fences().size(), 2);
    const emulator_fence stored = device_fences()[1];
    EXPECT_EQ(stored.name, "name1");
    ASSERT_EQ(stored.circles.size(), 1);
    // In the device's unit of a millionth of a degree.
    EXPECT_EQ(stored.circles[0].latitude, std::round(drawn.value("lat").toDouble() * 1e6) / 1e6);
    // For example 139.7671234 becomes 139767123.4, is rounded to 139767123 and divides back to
    // 139.767123. The stored value must be the very double this division gives, so the comparison
    // has no tolerance.
    EXPECT_EQ(stored.circles[0].longitude, std::round(drawn.value("lng").toDouble() * 1e6) / 1e6);
    EXPECT_EQ(stored.circles[0].radius, drawn.value("radius").toInt());
    EXPECT_EQ(stored.option, 1);
    // A new fence starts switched on and valid on all seven days: 127 is 0x7F, seven bits set.
    EXPECT_EQ(stored.week_days, 127);
    EXPECT_EQ(stored.interval, 10);
    EXPECT_EQ(stored.end_year, 9999);
    EXPECT_EQ(QDate(stored.start_year, stored.start_month, stored.start_day), QDate::currentDate());
    fencing_item row;
    ASSERT_TRUE(model()->get_item(model()->index(1, 0), row));
    // Later changes and deletes address the fence by id. Until it is saved the row holds 0xFFFF,
    // so the row must take over the device's id here.
    EXPECT_EQ(row.id, stored.id);
    EXPECT_FALSE(flag());
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Delete");
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
}

// Makes three kinds of edit before a single save, a moved circle, a wider circle and a new name,
// so the save has to gather the map's values and the form's together.
TEST_F(zones_page_test, a_fence_is_edited_on_the_map_and_in_the_form_and_saved)
{
    open({fence(1, "Home", three_circles()), fence(2, "Park", {{139.69, 35.69, 400}})});
    // Kept from before the drags, because afterwards the page can only tell the new positions.
    const QVariantList before = page_circles();
    // The first circle moved by its centre handle.
    const QPoint centre = circle_centre(0);
    drag_map(centre, centre + QPoint(40, 30));
    // One drag must give exactly one message, sent for the finished move. The edited state checked
    // next depends on that message having arrived.
    ASSERT_TRUE(td_test::pump_until([&] { return count_of("CIRCLE_CENTER_CHANGED", page_messages) == 1; }));
    EXPECT_TRUE(flag());
    EXPECT_TRUE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_FALSE(list()->is_changeable());
    // The second circle widened by its edge handle.
    const QPoint edge = circle_edge(1);
    // The handle is pulled to the right, away from the centre, so the radius can only grow; this
    // is why a plain greater-than is enough below.
    drag_map(edge, edge + QPoint(25, 0));
    ASSERT_TRUE(td_test::pump_until([&] { return count_of("RADIUS_CHANGED", page_messages) == 1; }));
    const QVariantList after = page_circles();
    ASSERT_EQ(after.size(), 3);
    EXPECT_NE(after[0].toMap().value("lat").toDouble(), before[0].toMap().value("lat").toDouble());
    EXPECT_GT(after[1].toMap().value("radius").toInt(), before[1].toMap().value("radius").toInt());
    type_name("Home 2");

    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    const emulator_fence stored = device_fences()[0];
    // The form shows neither the id nor the number. A save builds the fence from the form and the
    // map, so both have to come from the stored row.
    EXPECT_EQ(stored.id, 1);
    EXPECT_EQ(stored.number, 501) << "the device's second value is carried over";
    EXPECT_EQ(stored.name, "Home 2");
    ASSERT_EQ(stored.circles.size(), 3);
    // The moved circle goes in the device's unit of a millionth of a degree; the others as they came.
    EXPECT_EQ(stored.circles[0].latitude, std::round(after[0].toMap().value("lat").toDouble() * 1e6) / 1e6);
    EXPECT_EQ(stored.circles[0].longitude, std::round(after[0].toMap().value("lng").toDouble() * 1e6) / 1e6);
    EXPECT_EQ(stored.circles[1].radius, after[1].toMap().value("radius").toInt());
    // The third circle was not touched and must keep its values, though the other two in the same
    // fence changed.
    EXPECT_EQ(stored.circles[2].radius, 150);
    EXPECT_EQ(stored.circles[2].longitude, three_circles()[2].longitude);
    EXPECT_EQ(stored.circles[2].latitude, three_circles()[2].latitude);
    EXPECT_FALSE(flag());
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_TRUE(list()->is_changeable());
    EXPECT_EQ(rows(), QStringList({"Home 2", "Park"}));

    // An edit undone by hand is no edit.
    type_name("Home 22");
    EXPECT_TRUE(flag());
    // Backspace turns "Home 22" into "Home 2", the name just saved. The edited state therefore has
    // to come from comparing with the stored values; a mark set at the first key would stay on.
    QTest::keyClick(w<QLineEdit>("name"), Qt::Key_Backspace);
    EXPECT_FALSE(flag());
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());

    // Cancel shows the stored values again.
    type_name("Other");
    // Changes a second field besides the name, so that Cancel is seen to restore the whole form.
    // Index 5 has to go back to 0, the stored pattern.
    w<QComboBox>("beep_pattern")->setCurrentIndex(5);
    EXPECT_TRUE(flag());
    click("btn_cancel");
    // Cancel draws the stored fence again, all three circles. The right click that follows needs
    // the third one on the map to find its centre.
    ASSERT_TRUE(wait_for_map(3));
    EXPECT_EQ(name(), "Home 2");
    EXPECT_EQ(w<QComboBox>("beep_pattern")->currentIndex(), 0);
    EXPECT_FALSE(flag());

    // A right click on a centre removes the circle; it is saved without it.
    click_map(circle_centre(2), Qt::RightButton);
    // The last circle is removed, so the two left are saved in place of three and no gap has to be
    // closed.
    ASSERT_TRUE(td_test::pump_until([&] { return page_circles().size() == 2; }));
    EXPECT_TRUE(flag());
    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    EXPECT_EQ(device_fences()[0].circles.size(), 2);
}

// The name is the only edit: something has to change for Save to be enabled, and it must be
// something that leaves the circles alone. The second circle adds a negative longitude.
TEST_F(zones_page_test, an_unchanged_circle_goes_back_to_the_device_exactly_as_it_came)
{
    // 139.767 comes back from the map as 139.76700000000005.
    open({fence(1, "Home", {{139.767, 35.681, 300}, {-0.1275, 51.507222, 200}})});
    type_name("Home 2");
    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    const emulator_fence stored = device_fences()[0];
    ASSERT_EQ(stored.circles.size(), 2);
    // Bit for bit, not merely close.
    EXPECT_EQ(stored.circles[0].longitude, 139.767);
    EXPECT_EQ(stored.circles[0].latitude, 35.681);
    EXPECT_EQ(stored.circles[1].longitude, -0.1275);
    EXPECT_EQ(stored.circles[1].latitude, 51.507222);
    EXPECT_FALSE(flag());
}

// Column 0 of the list holds the name and column 1 the switch. A press on the switch writes at
// once, without Save, and what it writes depends on whether the fence is the one in the form.
TEST_F(zones_page_test, the_switch_column_writes_the_fence_it_belongs_to)
{
    emulator_fence park = fence(2, "Park", {{139.69, 35.69, 400}});
    park.option = 0;
    open({fence(1, "Home", three_circles()), park});
    // Another fence's switch: that fence written switched, then shown.
    with_dialogs([&] { press(1, 1); }, {{"class_message_box_fade", notice("Save successfully.")}});
    // The form showed Home when the switch of row 1 was pressed. Had the write been taken from the
    // form, the name stored here would be "Home"; it stays "Park", and the option goes from 0 to
    // 1.
    EXPECT_EQ(device_fences()[1].option, 1);
    EXPECT_EQ(device_fences()[1].name, "Park");
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_EQ(selected_row(), 1);
    EXPECT_EQ(name(), "Park");
    // The shown fence's switch writes the form with it, edits included.
    type_name("Park 2");
    EXPECT_TRUE(flag());
    with_dialogs([&] { press(1, 1); }, {{"class_message_box_fade", notice("Save successfully.")}});
    // The option goes back from 1 to 0 and the new name is stored in the same write, so no edit is
    // left over afterwards.
    EXPECT_EQ(device_fences()[1].option, 0);
    EXPECT_EQ(device_fences()[1].name, "Park 2");
    EXPECT_FALSE(flag());
    // With a form that cannot be written, the switch writes nothing.
    w<QLineEdit>("name")->clear();
    // The two switch presses above already left 0x31 requests in the log. Without clearing it the
    // check for no write would fail on those.
    emu->device().clear_requests();
    press(1, 1);
    td_test::pump(100); // a write would be asked within it
    EXPECT_TRUE(requests_of(0x31).isEmpty());
    EXPECT_EQ(device_fences()[1].option, 0);
    EXPECT_EQ(label_colour("txt_name_des"), "QLabel { color : red; }");
}

// The preview takes its values from the widgets as they stand, unsaved, and must not turn into a
// save.
TEST_F(zones_page_test, the_alarm_is_previewed_on_the_device_as_the_form_shows_it)
{
    open({fence(1, "Home", three_circles())});
    w<QComboBox>("beep_volume")->setCurrentIndex(2);
    w<QComboBox>("beep_pattern")->setCurrentIndex(5);
    w<class_spinbox>("beep_dur")->setValue(60);
    // The preview is expected to reach the device even with the beep turned off in the form.
    w<QRadioButton>("beep_off")->setChecked(true);
    click("btn_beep_pattern");
    // The device's state is read through call(), and the lambda returns a copy, so the checks
    // below work on a snapshot.
    const emulator_general_state general =
        emu->device().call([](class_emulator_engine& e) { return e.state().general; });
    EXPECT_EQ(general.previews, 1);
    // The volume list runs against the device's numbers: index 2, the third entry, is sent as 1.
    // The pattern is simply index plus one, so index 5 is sent as 6.
    EXPECT_EQ(general.last_preview[0], 1) << "Small";
    EXPECT_EQ(general.last_preview[1], 6);
    EXPECT_EQ(general.last_preview[2], 60);
    EXPECT_TRUE(requests_of(0x31).isEmpty()) << "a preview saves nothing";
}

// Walks the selection through a delete in the middle, a delete at the end, a refused delete and
// finally an empty list. Each successful delete needs two dialogs answered in order, the question
// and the notice.
TEST_F(zones_page_test, fences_are_deleted_after_the_question_and_the_next_is_shown)
{
    QList<emulator_fence> fences = numbered_fences(5);
    // The name contains characters that mean something in rich text. In the question they must
    // appear escaped, < as &lt; and & as &amp;, or the message box would show bold text and lose
    // the tags.
    fences[2].name = "<b>Three</b> & co";
    open(fences);
    press(2, 0);
    ASSERT_TRUE(wait_for_map(1));
    // Cancel keeps it.
    with_dialogs([&] { click("btn_del"); }, {{"class_message_box", answer("Cancel")}});
    EXPECT_EQ(device_fences().size(), 5);
    // The question holds the device's name as text, not markup.
    with_dialogs(
        [&] { click("btn_del"); },
        {{"class_message_box", ok_answer("<p>&lt;b&gt;Three&lt;/b&gt; &amp; co Do you want to delete?</p>")},
         {"class_message_box_fade", notice("Delete successfully.")}});
    EXPECT_EQ(device_fences().size(), 4);
    EXPECT_EQ(rows(), QStringList({"Fence 1", "Fence 2", "Fence 4", "Fence 5"}));
    // Row 2 is kept, and it now holds the fence that came after the deleted one, "Fence 4".
    EXPECT_EQ(selected_row(), 2);
    EXPECT_EQ(name(), "Fence 4");
    EXPECT_GE(count_of("clear_fencing", calls), 1);
    ASSERT_TRUE(wait_for_map(1));

    // The last row falls back to the new last row.
    press(3, 0);
    with_dialogs([&] { click("btn_del"); }, {{"class_message_box", ok_answer()},
                                             {"class_message_box_fade", notice("Delete successfully.")}});
    // Row 3 was deleted and rows 0 to 2 are left, so the selection moves to 2, the last row there
    // is.
    EXPECT_EQ(selected_row(), 2);
    EXPECT_EQ(name(), "Fence 4");

    // A refused delete leaves the fence and the form's edits.
    type_name("Fence 4 edited");
    // The device will refuse the next delete. The page may take the row out only after the device
    // agreed, so the list, the form and the typed name all have to stay.
    refuse_next(0x30);
    with_dialogs([&] { click("btn_del"); },
                 {{"class_message_box", ok_answer()},
                  {"class_message_box", answer("Ok", "Failed to delete the geo-fence.")}});
    EXPECT_EQ(device_fences().size(), 3);
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(name(), "Fence 4 edited");
    EXPECT_TRUE(flag());

    // Every fence deleted: the empty page.
    click("btn_cancel");
    // Three fences are left, so the row count goes 2, 1, 0. The Cancel before the loop drops the
    // name typed above, so each delete starts from a form without edits.
    for (int n = 3; n > 0; --n) {
        with_dialogs([&] { click("btn_del"); }, {{"class_message_box", ok_answer()},
                                                 {"class_message_box_fade", notice("Delete successfully.")}});
        // An assertion that ends the test here, since a further round would delete from a list in
        // an unexpected state.
        ASSERT_EQ(model()->rowCount(), n - 1);
    }
    EXPECT_TRUE(device_fences().isEmpty());
    EXPECT_TRUE(w<QLabel>("label_6")->isVisible());
    EXPECT_FALSE(list()->isVisible());
    // With no fence there is nothing to edit: the form is disabled, the label is grey instead of
    // red or black, and the map gives way to a blank page. Adding stays possible.
    EXPECT_FALSE(w<QScrollArea>("scrollArea")->isEnabled());
    EXPECT_EQ(label_colour("label_8"), "QLabel { color : grey; }");
    EXPECT_FALSE(w<QPushButton>("btn_del")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
    EXPECT_EQ(view()->url().toString(), "about:blank");
    EXPECT_FALSE(flag());
}

// The given name is "name" with the smallest number from 1 up that no row has. With name1 and
// name3 taken it is name2; the order of the rows does not matter, and "name 1" with a space does
// not count as name1.
TEST_F(zones_page_test, a_new_fence_takes_the_first_free_name_of_the_list)
{
    connect_device();
    struct name_case
    {
        QStringList taken;
        QString given;
    };
    const QList<name_case> cases = {
        {{"Home"}, "name1"},           {{"name1", "name2"}, "name3"}, {{"name2"}, "name1"},
        {{"name2", "name1"}, "name3"}, {{"name1", "name3"}, "name2"}, {{"name 1"}, "name1"},
    };
    // Each case gets a page of its own, because the previous one is left with an unsaved new fence
    // and a disabled list.
    for (const name_case& c : cases) {
        QList<emulator_fence> fences;
        for (int i = 0; i < c.taken.size(); ++i)
            fences << fence(quint16(i + 1), c.taken[i], {{139.7 + i * 0.01, 35.6, 120}});
        set_fences(fences);
        make_panel();
        show_panel(1);
        click("btn_fence_add");
        // The new row comes after the existing ones, so its index is the number of names taken.
        // value() gives an empty string if the row was not added, which fails the comparison
        // without stopping the test.
        EXPECT_EQ(rows().value(c.taken.size()), c.given) << c.taken.join(',').toStdString();
    }
}

// The list's own rules, over the fence model with rows of its own.
TEST(fencing_view_test, presses_select_only_what_the_edits_allow)
{
    // The model is one shared instance for the whole program, so rows from an earlier test could
    // still be in it. It is cleared before use and again at the end.
    class_fencing_data_model* fences = class_fencing_data_model::get_instance();
    fences->clear();
    for (const char* name : {"A", "B", "C"})
        fences->slot_new_temp_data(fence_record::new_fence(name, QDate(2024, 5, 1)));
    class_fencing_view view;
    view.setModel(fences);
    view.resize(240, 200);
    view.show();
    // The presses below are aimed with visualRect, which needs the view laid out on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy set(&view, &class_fencing_view::signal_selection_set);
    QSignalSpy stuck(&view, &class_fencing_view::signal_change_stuck);
    // Clicks go to the viewport and not to the view, because an item view receives its mouse
    // events there and visualRect is in the viewport's coordinates.
    auto press = [&](int row, int column) {
        const QPoint at = view.visualRect(fences->index(row, column)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    auto selected = [&] { return view.selected_index().isValid() ? view.selected_index().row() : -1; };
    // Packs the last reported index into a point as (column, row): QPoint(1, 1) is the switch of
    // row 1, QPoint(0, 2) the name of row 2. If nothing was reported the invalid index gives (-1,
    // -1).
    auto last_set = [&] {
        const QModelIndex i = set.isEmpty() ? QModelIndex() : set.last().at(0).value<QModelIndex>();
        return QPoint(i.column(), i.row());
    };

    // Nothing selected: a press is a press on another row.
    press(1, 0);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(last_set(), QPoint(0, 1));
    press(1, 0);
    EXPECT_EQ(set.size(), 1) << "the shown fence's name does nothing";
    press(1, 1);
    // The selection does not change here, so the signal cannot be a plain selection change; a
    // press on the switch has to be reported even for the fence already shown.
    EXPECT_EQ(set.size(), 2);
    EXPECT_EQ(last_set(), QPoint(1, 1)) << "its switch goes through, with its column";

    // With edits: other rows are refused and reported, the shown fence's switch goes through.
    view.slot_set_changeable(false);
    press(2, 0);
    press(0, 1);
    EXPECT_EQ(selected(), 1);
    ASSERT_EQ(stuck.size(), 2);
    // The report carries the row that was refused, so the page can go there once the user agrees
    // to lose the edits.
    EXPECT_EQ(stuck[0].at(0).toInt(), 2);
    EXPECT_EQ(stuck[1].at(0).toInt(), 0);
    press(1, 0);
    // The name of the shown fence gives neither signal, with edits as without: there is nowhere to
    // go and nothing to ask.
    EXPECT_EQ(stuck.size(), 2);
    EXPECT_EQ(set.size(), 2);
    press(1, 1);
    EXPECT_EQ(set.size(), 3);
    EXPECT_EQ(stuck.size(), 2);
    // Keys move nothing.
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(selected(), 1);
    // The program selects without a check.
    view.slot_set_selection(2);
    // The list is still held by edits at this point. The slot has to work all the same, because
    // the page calls it after its own question was answered.
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(last_set(), QPoint(0, 2));
    // Nothing selected and edits held: every press is refused.
    view.selectionModel()->clear();
    press(0, 1);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(stuck.size(), 3);
    // The view is detached first, as the model outlives it and clearing the model would otherwise
    // notify a view that is still attached.
    view.setModel(nullptr);
    fences->clear();
}

// A new fence exists only in the list, so dropping it may cost a question but no request to the
// device. Both ways out are tested: the button, and the hub's slot.
TEST_F(zones_page_test, a_new_fence_is_discarded_without_the_device)
{
    open({fence(1, "name1", three_circles()), fence(2, "name2", {{139.69, 35.69, 400}})});
    click("btn_fence_add");
    ASSERT_TRUE(wait_for_map(0));
    EXPECT_EQ(rows().last(), "name3");
    // Empties the request log, so that what is found in it afterwards was caused by discarding the
    // fence.
    emu->device().clear_requests();
    with_dialogs([&] { click("btn_del"); },
                 {{"class_message_box", ok_answer("Do you want to quit without saving?")}});
    EXPECT_EQ(rows(), QStringList({"name1", "name2"}));
    EXPECT_TRUE(requests_of(0x30).isEmpty());
    EXPECT_TRUE(requests_of(0x2F).isEmpty());
    // Row 0 was shown before the new fence was added, yet row 1 is selected now: the dropped row
    // was 2, and the selection falls to the last row left.
    EXPECT_EQ(selected_row(), 1);
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Delete");
    EXPECT_FALSE(flag());

    // A new fence dropped by the hub (the user left the tab without saving).
    click("btn_fence_add");
    EXPECT_EQ(rows().size(), 3);
    // Called directly, without any scripted dialog, since the slot itself must not ask. It has to
    // undo the same things as the button: the row, the disabled list and the button's text.
    panel->slot_remove_dirty();
    EXPECT_EQ(rows(), QStringList({"name1", "name2"}));
    EXPECT_EQ(selected_row(), 1);
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Delete");
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_FALSE(flag());
}

// After a refusal nothing may look saved: the edits, the edited state and the enabled Save button
// stay, so the same click can simply be repeated.
TEST_F(zones_page_test, a_failed_save_keeps_the_edited_fence_and_says_so)
{
    open({fence(1, "Home", three_circles())});
    type_name("Home renamed");
    // The refusal holds for one request. That is why the second Save further down succeeds without
    // anything being reset.
    refuse_next(0x31);
    with_dialogs([&] { click("btn_save"); },
                 {{"class_message_box", answer("Ok", "Failed to save the geo-fence.")}});
    EXPECT_EQ(device_fences()[0].name, "Home");
    EXPECT_EQ(name(), "Home renamed");
    EXPECT_TRUE(flag());
    EXPECT_TRUE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_FALSE(list()->is_changeable());
    // Saved on the next try.
    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    EXPECT_EQ(device_fences()[0].name, "Home renamed");

    // A new fence the device refused stays new, with its circle, to be saved again or dropped.
    click("btn_fence_add");
    ASSERT_TRUE(wait_for_map(0));
    click_map(QPoint(view()->width() / 3, view()->height() / 2));
    ASSERT_TRUE(td_test::pump_until([&] { return w<QPushButton>("btn_save")->isEnabled(); }));
    refuse_next(0x2F);
    with_dialogs([&] { click("btn_save"); },
                 {{"class_message_box", answer("Ok", "Failed to save the geo-fence.")}});
    EXPECT_EQ(device_fences().size(), 1);
    EXPECT_EQ(rows(), QStringList({"Home renamed", "name1"}));
    fencing_item row;
    ASSERT_TRUE(model()->get_item(model()->index(1, 0), row));
    // 0xFFFF marks a row the device does not know yet. As long as it stays, the next Save has to
    // add the fence and not change one.
    EXPECT_EQ(row.id, 0xFFFF);
    EXPECT_EQ(page_circles().size(), 1);
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Cancel");
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_TRUE(flag());
    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    EXPECT_EQ(device_fences().size(), 2);

    // A form that cannot be written is not sent at all.
    w<QLineEdit>("name")->clear();
    emu->device().clear_requests();
    click("btn_save");
    td_test::pump(100); // a write would be asked within it
    EXPECT_TRUE(requests_of(0x31).isEmpty());
}

// Crosses the limit in both directions: 9 fences allow one more, the 10th disables the button, and
// a delete brings the count back to 9 and enables it again.
TEST_F(zones_page_test, the_add_button_follows_the_limit_of_ten)
{
    open(numbered_fences(9));
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
    click("btn_fence_add");
    ASSERT_TRUE(wait_for_map(0));
    click_map(QPoint(view()->width() / 2, view()->height() / 2));
    ASSERT_TRUE(td_test::pump_until([&] { return w<QPushButton>("btn_save")->isEnabled(); }));
    with_dialogs([&] { click("btn_save"); }, {{"class_message_box_fade", notice("Save successfully.")}});
    EXPECT_EQ(model()->rowCount(), 10);
    EXPECT_FALSE(w<QPushButton>("btn_fence_add")->isEnabled());
    with_dialogs([&] { click("btn_del"); }, {{"class_message_box", ok_answer()},
                                             {"class_message_box_fade", notice("Delete successfully.")}});
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
}

TEST_F(zones_page_test, a_device_holding_more_than_ten_fences_takes_no_more)
{
    open(numbered_fences(12));
    EXPECT_EQ(model()->rowCount(), 12);
    EXPECT_FALSE(w<QPushButton>("btn_fence_add")->isEnabled());
    // Calls the slot past the disabled button, so the limit has to be checked in the slot as well
    // as shown on the button.
    panel->slot_add_item();
    EXPECT_EQ(model()->rowCount(), 12);
    with_dialogs([&] { click("btn_del"); }, {{"class_message_box", ok_answer()},
                                             {"class_message_box_fade", notice("Delete successfully.")}});
    EXPECT_FALSE(w<QPushButton>("btn_fence_add")->isEnabled()) << "11 are still more than 10";
}

// Separates the ways of leaving edits: another row asks, the tab drops them without a question,
// and minimising the window keeps them.
TEST_F(zones_page_test, another_row_asks_before_the_edits_are_left)
{
    open({fence(1, "Home", three_circles()), fence(2, "Park", {{139.69, 35.69, 400}})});
    type_name("Home edited");
    with_dialogs([&] { press(1, 0); },
                 {{"class_message_box", answer("Cancel", "Do you want to quit without saving?")}});
    // The selection must not have moved even though another row was pressed; otherwise the list
    // would mark Park while the form holds the edits of Home.
    EXPECT_EQ(selected_row(), 0);
    EXPECT_EQ(name(), "Home edited");
    EXPECT_TRUE(flag());
    // The shown fence's own name needs no question.
    press(0, 0);
    EXPECT_EQ(name(), "Home edited");
    with_dialogs([&] { press(1, 0); }, {{"class_message_box", ok_answer()}});
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_EQ(selected_row(), 1);
    EXPECT_EQ(name(), "Park");
    EXPECT_FALSE(flag());
    // Ok means leave without saving, so the device still has the old name.
    EXPECT_EQ(device_fences()[0].name, "Home");
    // Keys do not move the list.
    QTest::keyClick(list(), Qt::Key_Up);
    QTest::keyClick(list(), Qt::Key_Home);
    EXPECT_EQ(selected_row(), 1);

    // Leaving the tab drops the edits; coming back shows the stored fence.
    type_name("Park edited");
    EXPECT_TRUE(flag());
    switch_tab_and_back();
    EXPECT_FALSE(flag());
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_EQ(name(), "Park");

    // The window minimised and restored (the window system's hide and show) keeps them.
    type_name("Park edited");
    // These two events differ from the ones of a tab switch only in their spontaneous mark.
    // Without that check in the page, restoring the window would read the list again and lose the
    // typed name.
    for (QEvent::Type type : {QEvent::Hide, QEvent::Show}) {
        // The casts are needed because the two branches create different event types, and the
        // conditional operator needs one common pointer type.
        std::unique_ptr<QEvent> event(type == QEvent::Hide ? static_cast<QEvent*>(new QHideEvent)
                                                           : static_cast<QEvent*>(new QShowEvent));
        QSpontaneKeyEvent::setSpontaneous(event.get());
        // Delivered as the window system delivers it (sendEvent makes it the program's own).
        qApp->notify(panel.get(), event.get());
    }
    td_test::pump(200); // a reload of the stored fence would come within it
    EXPECT_EQ(name(), "Park edited");
    EXPECT_TRUE(flag());
    EXPECT_TRUE(w<QPushButton>("btn_save")->isEnabled());
}

// Keeps count of the 0x2D reads across the whole test: 1 for the first show, 2 after the login, 3
// after the tab is opened again and 4 once the lost device is back. One too many is as wrong as
// one too few.
TEST_F(zones_page_test, logout_and_a_lost_device_empty_the_page_and_the_next_show_reads_again)
{
    open({fence(1, "Home", three_circles())});
    EXPECT_EQ(requests_of(0x2D).size(), 1);
    log_out();
    // Logging out on the device does not reach the page by itself in this test, so the slot is
    // called by hand right after it.
    panel->slot_login_status_changed(false);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(panel->is_loaded());
    EXPECT_GE(count_of("clear_fencing", calls), 1);
    EXPECT_EQ(view()->url().toString(), "about:blank");
    EXPECT_FALSE(w<QPushButton>("btn_fence_add")->isEnabled());
    EXPECT_FALSE(w<QScrollArea>("scrollArea")->isEnabled());
    EXPECT_FALSE(flag());
    // Shown again while logged out: nothing is read.
    switch_tab_and_back();
    EXPECT_EQ(requests_of(0x2D).size(), 1);
    EXPECT_FALSE(w<QLabel>("label_6")->isVisible()) << "no invitation to add before the list was read";
    // Logged in while shown: read once.
    log_in();
    // The page is visible now, so the login itself must start the read; no show event will come to
    // do it.
    panel->slot_login_status_changed(true);
    ASSERT_TRUE(wait_for_map(3));
    EXPECT_EQ(rows(), QStringList({"Home"}));
    EXPECT_EQ(requests_of(0x2D).size(), 2);
    switch_tab_and_back();
    ASSERT_TRUE(wait_for_map(3));
    EXPECT_EQ(requests_of(0x2D).size(), 3) << "every opening reads the device";

    // The device lost while the page is hidden: read on the next show, once. The
    // loss empties the map for a fresh blank page, the logout after it keeps that
    // one (every page object costs the web engine memory for good).
    panel->hide();
    // A QPointer turns null when its object is destroyed, which is how the test sees that the old
    // page was really deleted and not just replaced in the view.
    const QPointer<QWebPage> map_page = view()->page();
    panel->slot_device_status_changed(false);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_TRUE(map_page.isNull()) << "the fence's map gave way to a fresh page";
    EXPECT_EQ(view()->url().toString(), "about:blank");
    const QPointer<QWebPage> blank_page = view()->page();
    panel->slot_login_status_changed(false);
    EXPECT_EQ(view()->page(), blank_page.data()) << "the blank page shown already was kept";
    EXPECT_EQ(view()->url().toString(), "about:blank");
    // The page is still hidden when the device returns. The return and the show after it together
    // may cause one read, which takes the count from 3 to 4.
    panel->slot_device_status_changed(true);
    panel->show();
    ASSERT_TRUE(wait_for_map(3));
    EXPECT_EQ(requests_of(0x2D).size(), 4);
}

// The device may have been changed from elsewhere while the tab was closed, so opening it trusts
// the device over the list, except when that would wipe out a fence not yet saved.
TEST_F(zones_page_test, opened_again_it_shows_what_the_device_holds_unless_a_fence_is_being_added)
{
    open({fence(1, "Home", three_circles()), fence(2, "Park", {{139.69, 35.69, 400}})});
    list()->slot_set_selection(1);
    ASSERT_TRUE(wait_for_map(1));
    // Changes the second fence straight in the device's state, without a request from the page, as
    // another program would. The name is captured by value because the lambda is handed to the
    // device.
    const auto rename_on_device = [this](const QString& to) {
        emu->device().call([to](class_emulator_engine& e) { e.state().fencing.fences.items[1].name = to; });
    };
    rename_on_device("Park West");
    // The number of reads so far is the base, so the checks ask for one more read and do not
    // depend on how many came before.
    const int reads = requests_of(0x2D).size();
    switch_tab_and_back();
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_EQ(int(requests_of(0x2D).size()), reads + 1);
    EXPECT_EQ(rows(), QStringList({"Home", "Park West"})) << "changed on the device";
    EXPECT_EQ(selected_row(), 1) << "the fence shown before";
    EXPECT_EQ(name(), "Park West");

    // A fence being added keeps the list as it is.
    click("btn_fence_add");
    ASSERT_TRUE(wait_for_map(0));
    rename_on_device("Park East");
    switch_tab_and_back();
    td_test::pump(100); // a second read would be asked within it
    // Still the one read from before. The list therefore goes on showing "Park West" although the
    // device now says "Park East".
    EXPECT_EQ(int(requests_of(0x2D).size()), reads + 1);
    EXPECT_EQ(rows(), QStringList({"Home", "Park West", "name1"}));
}

TEST_F(zones_page_test, a_failed_read_is_read_again_on_the_next_show)
{
    connect_device();
    set_fences(numbered_fences(3));
    // The device announces 4 fences but holds 3, so the read cannot complete. The 3 that arrived
    // are shown, but the page does not count as loaded and adding is blocked, since the true
    // number is unknown.
    emu->device().control("claim-fence-count 4");
    make_panel();
    show_panel(1);
    EXPECT_EQ(model()->rowCount(), 3) << "what was read is shown";
    EXPECT_FALSE(panel->is_loaded());
    EXPECT_FALSE(w<QPushButton>("btn_fence_add")->isEnabled());
    emu->device().control("claim-fence-count off");
    switch_tab_and_back();
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_TRUE(panel->is_loaded());
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_TRUE(w<QPushButton>("btn_fence_add")->isEnabled());
}

// Nearly every field is out of the form's range. The form has to show the nearest value it can,
// and the difference from the stored value must not count as an edit, or the page would open with
// unsaved changes nobody made.
TEST_F(zones_page_test, values_the_form_cannot_show_are_shown_clamped_and_count_as_no_edit)
{
    emulator_fence odd = fence(1, QString(31, QChar('x')), {{139.7671, 35.6812, 300}});
    odd.volume = 0;
    odd.pattern = 7;
    odd.duration = 200;
    odd.start_hour = 25;
    // 3000 minutes are 50 hours, above the form's limit of 24 hours, so it shows 24 and 0.
    odd.interval = 3000;
    odd.notify = 9;
    odd.week_days = 0xFF;
    open({odd, fence(2, "Park", {{139.69, 35.69, 400}})});
    EXPECT_EQ(w<QComboBox>("beep_volume")->currentText(), "Small");
    EXPECT_EQ(w<QComboBox>("beep_pattern")->currentText(), "Pattern 6");
    EXPECT_EQ(w<class_spinbox>("beep_dur")->value(), 60);
    EXPECT_EQ(w<class_manual_timeedit>("position_period_hour")->text(), "23");
    EXPECT_EQ(w<class_spinbox>("position_interval_hour")->value(), 24);
    EXPECT_EQ(w<class_spinbox>("position_interval_minute")->value(), 0);
    // The name has 31 characters and the field takes 30, so the last one is cut off for display.
    EXPECT_EQ(name().size(), 30);
    EXPECT_TRUE(w<QCheckBox>("chk_all")->isChecked());
    // The page ready and counted: still clean, so another fence can be chosen freely.
    EXPECT_FALSE(flag());
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
    press(1, 0);
    ASSERT_TRUE(wait_for_map(1));
    EXPECT_EQ(name(), "Park");
}

// Translating the texts again must not disturb what is selected in the two lists nor raise the
// edited state. The event is delivered by sendEvent, so its effect can be checked on the next
// line.
TEST_F(zones_page_test, a_language_change_keeps_the_shown_pattern_and_volume)
{
    emulator_fence home = fence(1, "Home", three_circles());
    home.volume = 1;
    home.pattern = 5;
    open({home});
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(panel.get(), &change);
    EXPECT_EQ(w<QComboBox>("beep_volume")->currentText(), "Small");
    EXPECT_EQ(w<QComboBox>("beep_pattern")->currentText(), "Pattern 5");
    EXPECT_FALSE(flag());
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
    // A new fence keeps its Cancel.
    click("btn_fence_add");
    QApplication::sendEvent(panel.get(), &change);
    // The button has two texts, depending on whether a new fence is being added. A retranslation
    // that always set the usual one would turn this Cancel into Delete.
    EXPECT_EQ(w<QPushButton>("btn_del")->text(), "Cancel");
}

// Goes through the form's rules one by one. Some correct a value themselves, others only turn a
// label red; the interval does both and may run from 1 minute to 24 hours.
TEST_F(zones_page_test, the_input_rules_mark_and_correct_the_form)
{
    open({fence(1, "Home", three_circles())});
    auto* hour = w<class_spinbox>("position_interval_hour");
    auto* minute = w<class_spinbox>("position_interval_minute");
    const QString red = "QLabel { color : red; }", black = "QLabel { color : black; }";
    // The minute is set first, so that reaching 24 hours has something to reset: 24:30 would be
    // over the limit and becomes 24:00.
    minute->setValue(30);
    hour->setValue(24);
    EXPECT_EQ(minute->value(), 0);
    EXPECT_EQ(label_colour("txt_pos_interval_des"), black);
    minute->setValue(10);
    EXPECT_EQ(label_colour("txt_pos_interval_des"), red);
    type_name("H");
    EXPECT_EQ(minute->value(), 0) << "the next rule run resets the minute at 24 hours";
    // Leaves the interval at 0 hours and 0 minutes, which is too short. One minute more is the
    // smallest interval accepted.
    hour->setValue(0);
    EXPECT_EQ(label_colour("txt_pos_interval_des"), red);
    minute->setValue(1);
    EXPECT_EQ(label_colour("txt_pos_interval_des"), black);

    w<class_spinbox>("beep_dur")->setValue(0);
    EXPECT_EQ(label_colour("txt_beep_dur"), red);
    w<class_spinbox>("beep_dur")->setValue(1);
    EXPECT_EQ(label_colour("txt_beep_dur"), black);
    w<QLineEdit>("name")->clear();
    EXPECT_EQ(label_colour("txt_name_des"), red);

    // Every Day and the day boxes, by clicks.
    QCheckBox* all = w<QCheckBox>("chk_all");
    ASSERT_TRUE(all->isChecked());
    // Clearing a single day must clear Every Day, but must not clear the other days along with it.
    w<QCheckBox>("chk_3")->click();
    EXPECT_FALSE(all->isChecked());
    all->click();
    for (const char* day : {"chk_1", "chk_2", "chk_3", "chk_4", "chk_5", "chk_6", "chk_7"})
        EXPECT_TRUE(w<QCheckBox>(day)->isChecked()) << day;
    all->click();
    for (const char* day : {"chk_1", "chk_2", "chk_3", "chk_4", "chk_5", "chk_6", "chk_7"})
        EXPECT_FALSE(w<QCheckBox>(day)->isChecked()) << day;
    EXPECT_EQ(label_colour("txt_repeat_des"), red);
    // All boxes are clear at this point, so seven clicks tick them one after the other, and Every
    // Day has to follow once the last is ticked.
    for (const char* day : {"chk_1", "chk_2", "chk_3", "chk_4", "chk_5", "chk_6", "chk_7"})
        w<QCheckBox>(day)->click();
    EXPECT_TRUE(all->isChecked());

    // The dates keep their order; the field changed keeps its date.
    w<QCheckBox>("chk_date")->click();
    auto* start = w<class_calendar_plugin>("position_year_start");
    auto* end = w<class_calendar_plugin>("position_year_end");
    EXPECT_TRUE(start->isEnabled());
    // Sets up the range 1 May to 10 May. Moving the end to 20 April puts it before the start, so
    // the start is pulled back to 20 April. Moving the start to 1 June puts it past the end, so
    // the end follows to 1 June.
    end->setDate(QDate(2030, 5, 10));
    start->setDate(QDate(2030, 5, 1));
    end->setDate(QDate(2030, 4, 20));
    EXPECT_EQ(start->date(), QDate(2030, 4, 20));
    start->setDate(QDate(2030, 6, 1));
    EXPECT_EQ(end->date(), QDate(2030, 6, 1));
    w<QCheckBox>("chk_date")->click();
    EXPECT_FALSE(start->isEnabled());

    // At most two typed characters in the number fields, 30 in the name.
    minute->findChild<QLineEdit*>()->selectAll();
    // The text is selected first, so "123" replaces it: the first two digits are taken and the 3
    // is refused. The keys are sent to the spin box, the text is read from the line edit inside
    // it.
    QTest::keyClicks(minute, "123");
    EXPECT_EQ(minute->findChild<QLineEdit*>()->text(), "12");
    // The limit also holds for text set by the program, where 40 characters are cut to 30.
    w<QLineEdit>("name")->setText(QString(40, QChar('n')));
    EXPECT_EQ(name().size(), 30);
}

// Records the links the desktop would open.
class link_catcher : public QObject
{
    Q_OBJECT

public:
    // Kept in the order of arrival, so the test can compare the whole list at once.
    QList<QUrl> opened;
public slots:
    // Called by QDesktopServices through its name as a string, so it has to stay a slot with a
    // single QUrl parameter; renaming it would not be noticed when compiling.
    void open(const QUrl& url) { opened << url; }
};

// Links are emitted from the view directly, without loading a page. All five schemes are caught,
// so a link wrongly let through ends up in the list instead of starting a program on the desktop.
TEST_F(zones_page_test, only_web_links_of_the_page_leave_the_program)
{
    open({fence(1, "Home", three_circles())});
    link_catcher catcher;
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    emit view()->linkClicked(QUrl("https://www.openstreetmap.org/copyright"));
    emit view()->linkClicked(QUrl("http://leafletjs.com/"));
    emit view()->linkClicked(QUrl::fromLocalFile("/etc/passwd"));
    emit view()->linkClicked(QUrl("mailto:someone@example.org"));
    emit view()->linkClicked(QUrl("ftp://example.org/x"));
    // The handlers are global and point to the local catcher, so they must be removed before it
    // goes out of scope.
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(catcher.opened,
              (QList<QUrl>{QUrl("https://www.openstreetmap.org/copyright"), QUrl("http://leafletjs.com/")}));
}

} // namespace

#include "test_zones_page.moc"

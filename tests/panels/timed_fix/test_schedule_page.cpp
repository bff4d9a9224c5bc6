// The schedule page end to end with the simulated device: the list read while
// logged in, the editor's rules, up to 10 schedules added, edited and deleted
// with their date ranges, the unsaved-edits flag and its questions.
#include "class_calendar_plugin.h"
#include "class_manual_timeedit.h"
#include "class_scheduled_position_data_model.h"
#include "class_scheduled_position_setting_main.h"
#include "class_scheduled_position_view.h"
#include "class_spinbox.h"
#include "position_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>

namespace {

using page_t = class_scheduled_position_setting_main;

// Holds the page under test and a spy on its signal_content_changed. A test starts the device,
// builds the page and shows it, in that order. The helpers then work the widgets by object name,
// and results are read from three places: the editor's widgets, the page's list model and the
// simulated device's own state. Comparing the last two shows whether the page and the device still
// agree after a save or a delete.
class schedule_page_test : public position_fixture
{
protected:
    void TearDown() override
    {
        // The spy goes before the page it listens to, and the page before the base fixture is
        // taken down, because the page was built on the raw pointer from sdk.get().
        flags.reset();
        page.reset();
        position_fixture::TearDown();
    }

    void make_page()
    {
        page = std::make_unique<page_t>(sdk.get());
        page->resize(980, 615);
        // The spy is attached before the page is shown, so signals sent during the first show are
        // recorded as well.
        flags = std::make_unique<QSignalSpy>(page.get(), &page_t::signal_content_changed);
    }
    // The page as its tab shows it: by the program, not the window system.
    void show_page()
    {
        page->show();
        // A fatal assert in a helper leaves only that helper. The calling test runs on, so a
        // failure here can be followed by further failures in the test itself.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    void show_again()
    {
        // A show() on a widget that is already visible does nothing, so the page is hidden first
        // to give it a real second show.
        page->hide();
        page->show();
    }
    template <typename T>
    T* w(const char* name)
    {
        return child<T>(page.get(), name);
    }
    class_scheduled_position_data_model* model() { return page->data_model(); }
    class_scheduled_position_view* view() { return w<class_scheduled_position_view>("table_view_data"); }
    QStringList rows()
    {
        QStringList out;
        for (int r = 0; r < model()->rowCount(); ++r)
            out << model()->index(r, 0).data().toString();
        return out;
    }
    int selected_row()
    {
        // Several cells of one row may be selected together, and the first one is enough to tell
        // the row. With nothing selected the result is -1.
        const QModelIndexList s = view()->selectionModel()->selectedIndexes();
        return s.isEmpty() ? -1 : s.first().row();
    }
    // A press in the list, as the user makes it.
    void press(int row, int column)
    {
        // visualRect() answers in the viewport's coordinates, which is why the mouse events go to
        // the viewport and not to the view. Column 0 selects the schedule, column 1 is its on/off
        // switch.
        const QPoint at = view()->visualRect(model()->index(row, column)).center();
        QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // For a press that brings up boxes. The caller fills the script beforehand, so the answers are
    // ready while the press is still being handled.
    void press(int row, int column, td_test::dialog_script& script)
    {
        press(row, column);
        finish(script);
    }
    // The last value signalled counts. If the signal was never sent the result is false, so a
    // false flag means either "no edits reported yet" or "edits reported as gone".
    bool flag() const { return !flags->isEmpty() && flags->last().at(0).toBool(); }
    QString name() { return w<QLineEdit>("line_edit_pos_name")->text(); }
    void set_name(const QString& text) { w<QLineEdit>("line_edit_pos_name")->setText(text); }
    // Hour and minute are two separate fields, each holding a whole QTime. The half that a field
    // does not stand for is passed as 0, here and in set_minute.
    static void set_hour(class_manual_timeedit* e, int h) { e->setTime(QTime(h, 0)); }
    static void set_minute(class_manual_timeedit* e, int m) { e->setTime(QTime(0, m)); }
    void set_single_time(int h, int m)
    {
        // The box is clicked only when its state is wrong, since a click on a box that is already
        // right would turn it the other way. click() also sends the clicked signal, which
        // setChecked() would not.
        if (w<QCheckBox>("checkbox_time_range")->isChecked())
            w<QCheckBox>("checkbox_time_range")->click();
        set_hour(w<class_manual_timeedit>("spinbox_hour"), h);
        set_minute(w<class_manual_timeedit>("spinbox_minite"), m);
    }
    void set_range(int h1, int m1, int h2, int m2, int ih, int im)
    {
        // The range is ticked before the values are set, because ticking fills the range fields
        // with an offer of its own, which would overwrite values set earlier.
        if (!w<QCheckBox>("checkbox_time_range")->isChecked())
            w<QCheckBox>("checkbox_time_range")->click();
        set_hour(w<class_manual_timeedit>("spinbox_hour_from"), h1);
        set_minute(w<class_manual_timeedit>("spinbox_minute_from"), m1);
        set_hour(w<class_manual_timeedit>("spinbox_hour_to"), h2);
        set_minute(w<class_manual_timeedit>("spinbox_minute_to"), m2);
        w<class_spinbox>("spinbox_hour_interval")->setValue(ih);
        w<class_spinbox>("spinbox_minite_interval")->setValue(im);
    }
    QList<QCheckBox*> day_boxes()
    {
        // Monday comes first, so a box's place in the list is its bit in the day mask: Monday is
        // 1, Saturday 32, Sunday 64. Monday to Friday is therefore 31, the weekend 96 and the
        // whole week 127. set_days and shown_days both rely on this order.
        return {w<QCheckBox>("checkbox_mon"), w<QCheckBox>("checkbox_tue"), w<QCheckBox>("checkbox_web"),
                w<QCheckBox>("checkbox_thu"), w<QCheckBox>("checkbox_fri"), w<QCheckBox>("checkbox_sat"),
                w<QCheckBox>("checkbox_sun")};
    }
    // Ticks the boxes by clicks so that the page's day check runs.
    void set_days(quint8 mask)
    {
        const QList<QCheckBox*> boxes = day_boxes();
        // Only the boxes that differ from the mask are clicked. Going from 31 to 3, for instance,
        // clicks bits 2, 3 and 4 and leaves Monday and Tuesday alone.
        for (int bit = 0; bit < 7; ++bit)
            if (boxes[bit]->isChecked() != bool(mask & (1 << bit)))
                boxes[bit]->click();
    }
    quint8 shown_days()
    {
        quint8 mask = 0;
        const QList<QCheckBox*> boxes = day_boxes();
        for (int bit = 0; bit < 7; ++bit)
            if (boxes[bit]->isChecked())
                mask |= quint8(1 << bit);
        return mask;
    }
    void set_date_range(const QDate& from, const QDate& to)
    {
        // Ticked first, as the date fields are disabled while the box is off. The start is set
        // before the end, so the pair can be the wrong way round for a moment until the second
        // call.
        if (!w<QCheckBox>("checkbox_set_date")->isChecked())
            w<QCheckBox>("checkbox_set_date")->click();
        w<class_calendar_plugin>("date_edit_from")->setDate(from);
        w<class_calendar_plugin>("date_edit_to")->setDate(to);
    }
    void click(const char* button) { w<QPushButton>(button)->click(); }
    void save_expecting(const QString& notice_text)
    {
        // An empty text leaves the script without any box. That is the form for a save the page
        // itself has to stop: no success notice is scripted, and the callers check separately that
        // no request went out.
        td_test::dialog_script script;
        if (!notice_text.isEmpty())
            script.then("class_message_box_fade", notice(notice_text));
        click("btn_save");
        finish(script);
    }
    void save() { save_expecting(QStringLiteral("Saved successfully.")); }
    // A save the device refuses: the failure box, with what failed and why.
    void save_refused(const QString& what)
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok", what + "<br>The device did not accept the request."));
        click("btn_save");
        finish(script);
    }
    // Add, then the new schedule as given, then Save.
    void add(const QString& schedule_name, int h, int m, quint8 days)
    {
        // Checking is_adding() on both sides of the save shows that the page entered the adding
        // state and left it again. Like the assert in show_page, these end only this helper and
        // not the test.
        click("btn_add");
        ASSERT_TRUE(page->is_adding());
        set_name(schedule_name);
        set_single_time(h, m);
        set_days(days);
        save();
        ASSERT_FALSE(page->is_adding());
    }
    void delete_shown(const QString& question_part)
    {
        // Two boxes in a fixed order: the question, then the notice of success. The caller gives
        // only a part of the question's text, so it can name the schedule or leave the name out.
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok", question_part))
            .then("class_message_box_fade", notice("Deleted successfully."));
        click("btn_delete");
        finish(script);
    }
    QString style(const char* label) { return w<QLabel>(label)->styleSheet(); }
    // The index is the place in the device's list and not the schedule's id. An index past the end
    // gives a default schedule instead of a crash, so a missing entry shows up as wrong field
    // values.
    emulator_schedule on_device(int index) { return positioning().schedules.items.value(index); }

    // Declared before the spy, so that plain member destruction, which runs in reverse order,
    // would also drop the spy first.
    std::unique_ptr<page_t> page;
    std::unique_ptr<QSignalSpy> flags;
};

TEST_F(schedule_page_test, the_first_show_reads_the_list_and_shows_its_first_schedule)
{
    connect_device();
    make_page();
    // Drops what connecting has already sent, so that the count below belongs to the show alone.
    emu->device().clear_requests();
    show_page();
    // In these tests 0x0026 is the read of the list, 0x0028 an add, 0x0029 a delete and 0x002A the
    // save of an existing schedule.
    EXPECT_EQ(requests_of(0x0026).size(), 1);
    EXPECT_EQ(rows(), (QStringList{"School run", QString::fromUtf8("週末の散歩")}));
    EXPECT_EQ(selected_row(), 0);
    EXPECT_TRUE(w<QWidget>("widget_setting")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btn_add")->isEnabled());
    EXPECT_FALSE(w<QLabel>("label_empty_list")->isVisible());
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_FALSE(flag());

    // School run: 07:30 to 08:30 every 10 minutes, Monday to Friday, no dates.
    EXPECT_EQ(name(), "School run");
    EXPECT_TRUE(w<QCheckBox>("checkbox_time_range")->isChecked());
    EXPECT_EQ(w<QStackedWidget>("stacked_widget")->currentIndex(), 1);
    EXPECT_EQ(w<class_manual_timeedit>("spinbox_hour_from")->text(), "07");
    EXPECT_EQ(w<class_manual_timeedit>("spinbox_minute_from")->text(), "30");
    EXPECT_EQ(w<class_manual_timeedit>("spinbox_hour_to")->text(), "08");
    EXPECT_EQ(w<class_manual_timeedit>("spinbox_minute_to")->text(), "30");
    EXPECT_EQ(w<class_spinbox>("spinbox_hour_interval")->value(), 0);
    EXPECT_EQ(w<class_spinbox>("spinbox_minite_interval")->value(), 10);
    EXPECT_EQ(shown_days(), 31);
    EXPECT_FALSE(w<QCheckBox>("checkbox_all_day")->isChecked());
    EXPECT_FALSE(w<QCheckBox>("checkbox_set_date")->isChecked());
    EXPECT_FALSE(w<class_calendar_plugin>("date_edit_from")->isEnabled());

    // The other one, with its date range.
    press(1, 0);
    EXPECT_EQ(selected_row(), 1);
    EXPECT_EQ(name(), QString::fromUtf8("週末の散歩"));
    EXPECT_TRUE(w<QCheckBox>("checkbox_set_date")->isChecked());
    EXPECT_EQ(w<class_calendar_plugin>("date_edit_from")->date(), QDate(2024, 5, 1));
    EXPECT_EQ(w<class_calendar_plugin>("date_edit_to")->date(), QDate(2024, 12, 31));
    // 96 is 32 + 64, Saturday and Sunday.
    EXPECT_EQ(shown_days(), 96);
    EXPECT_FALSE(flag());

    // Shown again: not read again, the current row shown again.
    set_name("changed");
    // The name typed just before is an open edit, so this show sends no second read. The editor is
    // filled from the row again, which is why the typed text is gone afterwards.
    show_again();
    EXPECT_TRUE(requests_of(0x0026).size() == 1);
    EXPECT_EQ(name(), QString::fromUtf8("週末の散歩"));
}

TEST_F(schedule_page_test, opened_again_it_shows_what_the_device_holds_unless_edits_are_open)
{
    connect_device();
    make_page();
    show_page();
    press(1, 0);
    const auto rename_on_device = [this](const QString& to) {
        // The change is made inside the simulated device and the page is not told. It can learn
        // the new name only by reading the list again.
        emu->device().call(
            [to](class_emulator_engine& e) { e.state().positioning.schedules.items[1].name = to; });
    };
    rename_on_device("Evening walk");
    show_again();
    // One read from the first show and one from this one: without open edits, a show reads the
    // list again.
    EXPECT_EQ(requests_of(0x0026).size(), 2);
    EXPECT_EQ(rows().value(1), "Evening walk") << "changed on the device";
    EXPECT_EQ(selected_row(), 1) << "the schedule shown before";
    EXPECT_EQ(name(), "Evening walk");
    EXPECT_FALSE(flag());

    // Edits still open keep the list as it is.
    set_name("typed");
    rename_on_device("Night walk");
    show_again();
    // Still two. A read now would replace the row that the open edit belongs to.
    EXPECT_EQ(requests_of(0x0026).size(), 2);
    EXPECT_EQ(rows().value(1), "Evening walk");
}

TEST_F(schedule_page_test, logged_out_nothing_is_read_and_a_logout_empties_and_disables_the_page)
{
    connect_device(QStringLiteral("demo"), false);
    make_page();
    emu->device().clear_requests();
    show_page();
    EXPECT_TRUE(requests_of(0x0026).isEmpty());
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(w<QWidget>("widget_setting")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btn_add")->isEnabled());
    // The label means that the device has no schedules. Logged out the list is empty too, but
    // nothing is known about the device, so the label stays hidden.
    EXPECT_FALSE(w<QLabel>("label_empty_list")->isVisible());

    // A login while shown reads at once.
    log_in();
    // log_in() changes the state on the device side, and the page hears of it through this slot,
    // which the test calls itself.
    page->slot_login_status_changed(true);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(w<QWidget>("widget_setting")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btn_add")->isEnabled());
    // ... and not again on the next login.
    page->slot_login_status_changed(true);
    EXPECT_EQ(requests_of(0x0026).size(), 1);

    set_name("edited");
    // The flag has to be up here, or the check for a false flag after the logout would prove
    // nothing.
    ASSERT_TRUE(flag());
    log_out();
    page->slot_login_status_changed(false);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(name(), "");
    EXPECT_FALSE(w<QWidget>("widget_setting")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btn_add")->isEnabled());
    EXPECT_FALSE(flag());
    show_again();
    // Still the one read from the first login: a show while logged out sends none.
    EXPECT_EQ(requests_of(0x0026).size(), 1);

    // A lost device the same: logged in and shown again, then the line drops.
    log_in();
    // The slot is not called this time. The show finds the login by itself and reads the list.
    show_again();
    ASSERT_EQ(rows().size(), 2);
    page->slot_device_status_changed(false);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(w<QWidget>("widget_setting")->isEnabled());
    EXPECT_FALSE(page->is_loaded());
}

TEST_F(schedule_page_test, a_failed_first_read_is_tried_again_on_the_next_show)
{
    connect_device();
    make_page();
    // The refusal holds for one request, so the read on the second show goes through without
    // further setup.
    refuse_next(0x0026);
    show_page();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(page->is_loaded());
    EXPECT_FALSE(w<QPushButton>("btn_add")->isEnabled());
    // A failed read must not look like an empty list, so the label stays hidden here as well.
    EXPECT_FALSE(w<QLabel>("label_empty_list")->isVisible());
    show_again();
    EXPECT_TRUE(page->is_loaded());
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(w<QPushButton>("btn_add")->isEnabled());
}

TEST_F(schedule_page_test, the_time_range_is_checked_and_a_wrong_one_is_never_saved)
{
    connect_device();
    set_schedules({schedule(1, "Range", "09:00-17:00", 60, 31)});
    make_page();
    show_page();
    // The rule in minutes: the interval has to be above 0 and below the span from start to end.
    // 22:00 to 02:00 is a span of 240, so 60 passes. 08:00 to 08:30 is 30, and an interval of 30
    // is not below it. Equal times count as a full day of 1440, so 1439 passes. 06:15 to 06:45 is
    // 30, and 20 passes.
    struct
    {
        const char* what;
        int h1, m1, h2, m2, ih, im;
        bool passes;
    } cases[] = {
        {"22:00 to 02:00 every hour crosses midnight", 22, 0, 2, 0, 1, 0, true},
        {"08:00 to 08:30 every 30 minutes: not below the span", 8, 0, 8, 30, 0, 30, false},
        {"08:00 to 08:00 every 23:59: the whole day", 8, 0, 8, 0, 23, 59, true},
        {"an interval of nothing", 8, 0, 12, 0, 0, 0, false},
        {"06:15 to 06:45 every 20 minutes", 6, 15, 6, 45, 0, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set_range(c.h1, c.m1, c.h2, c.m2, c.ih, c.im);
        // The label shows the result while the values are being set, before any save is tried.
        EXPECT_EQ(style("label_5"), c.passes ? "QLabel { color : black; }" : "QLabel { color : red; }");
        // Cleared in each round, so that the count after the save is 1 or 0 for this case alone.
        emu->device().clear_requests();
        save_expecting(c.passes ? QStringLiteral("Saved successfully.") : QString());
        EXPECT_EQ(requests_of(0x002A).size(), c.passes ? 1 : 0);
        if (c.passes) {
            EXPECT_EQ(on_device(0).start_hour, c.h1);
            EXPECT_EQ(on_device(0).end_minute, c.m2);
            // The device keeps the interval as one number of minutes: 23 hours and 59 minutes
            // arrive as 1439.
            EXPECT_EQ(on_device(0).interval, c.ih * 60 + c.im);
        }
    }
    // A wrong range does not count once the single time is chosen.
    set_range(8, 0, 8, 30, 0, 30);
    w<QCheckBox>("checkbox_time_range")->click();
    set_single_time(8, 10);
    save();
    // A single time has no form of its own on the device. It is stored as a range whose start and
    // end are equal, with an interval of 1440 minutes, one whole day.
    EXPECT_EQ(on_device(0).interval, 1440);
    EXPECT_EQ(on_device(0).start_hour, 8);
    EXPECT_EQ(on_device(0).start_minute, 10);
    EXPECT_EQ(on_device(0).end_minute, 10);
    // Ticking the range offers 08:10 to 08:41 every 30 minutes.
    w<QCheckBox>("checkbox_time_range")->click();
    // 31 minutes after 08:10. The extra minute keeps the offered 30-minute interval below the
    // span, so the offer passes the range check as it stands.
    EXPECT_EQ(w<class_manual_timeedit>("spinbox_minute_to")->text(), "41");
    EXPECT_EQ(w<class_spinbox>("spinbox_minite_interval")->value(), 30);
}

TEST_F(schedule_page_test, days_name_and_dates_are_checked_before_a_save)
{
    connect_device();
    set_schedules({schedule(1, "Days", "07:00-07:00", 1440, 1)});
    make_page();
    show_page();
    emu->device().clear_requests();

    set_days(0);
    EXPECT_EQ(style("label_weekday"), "QLabel { color : red; }");
    save_expecting(QString());
    set_days(127);
    // Ticking the seventh day ticks the all-days box by itself. The two clicks that follow test
    // the other direction: the box clears all seven days, then sets them all.
    EXPECT_TRUE(w<QCheckBox>("checkbox_all_day")->isChecked());
    EXPECT_EQ(style("label_weekday"), "QLabel { color : black; }");
    w<QCheckBox>("checkbox_all_day")->click();
    EXPECT_EQ(shown_days(), 0);
    w<QCheckBox>("checkbox_all_day")->click();
    EXPECT_EQ(shown_days(), 127);

    set_name("");
    EXPECT_EQ(style("label_name"), "QLabel { color : red; }");
    save_expecting(QString());
    // The name is put back and all the days are ticked, so from here on only the dates can stop a
    // save.
    set_name("Days");

    // An end before the start; the same day is a range too.
    set_date_range(QDate(2024, 6, 10), QDate(2024, 6, 9));
    EXPECT_EQ(style("label_13"), "color:red");
    save_expecting(QString());
    // Nothing has been cleared since the start of the test, so this covers all three refused
    // saves: no days, no name and a reversed date range.
    EXPECT_TRUE(requests_of(0x002A).isEmpty());
    w<class_calendar_plugin>("date_edit_to")->setDate(QDate(2024, 6, 10));
    EXPECT_EQ(style("label_13"), "QLabel { color : black; }");
    save();
    EXPECT_EQ(on_device(0).end_year, 2024);
    EXPECT_EQ(on_device(0).end_day, 10);
    EXPECT_EQ(on_device(0).week_days, 127);
}

TEST_F(schedule_page_test, ten_schedules_are_added_edited_and_deleted_and_the_tenth_closes_the_list)
{
    connect_device();
    set_schedules({});
    make_page();
    show_page();
    EXPECT_TRUE(w<QLabel>("label_empty_list")->isVisible());
    EXPECT_FALSE(w<QWidget>("widget_setting")->isEnabled());
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(w<QPushButton>("btn_add")->isEnabled());
        // Each schedule gets values of its own so that a mix-up would show. The fourth, for
        // example, is at 10:20 with day bit 4, which is Friday. The seventh wraps round to bit 0,
        // Monday.
        add(QString("Walk %1").arg(i), 6 + i, 5 * i, quint8(1 << (i % 7)));
        EXPECT_EQ(selected_row(), i - 1);
        EXPECT_EQ(name(), QString("Walk %1").arg(i));
        EXPECT_FALSE(flag());
    }
    // Ten is the limit, and the page closes the Add button itself instead of letting an eleventh
    // be tried.
    EXPECT_FALSE(w<QPushButton>("btn_add")->isEnabled());
    const emulator_positioning_state p = positioning();
    ASSERT_EQ(p.schedules.items.size(), 10);
    EXPECT_EQ(p.schedules.items.at(3).name, "Walk 4");
    EXPECT_EQ(p.schedules.items.at(3).start_hour, 10);
    EXPECT_EQ(p.schedules.items.at(3).start_minute, 20);
    EXPECT_EQ(p.schedules.items.at(3).interval, 1440);
    EXPECT_EQ(p.schedules.items.at(3).week_days, 1 << 4);
    // A schedule added without dates carries the end year 9999, which stands for no end.
    EXPECT_EQ(p.schedules.items.at(3).end_year, 9999);
    EXPECT_EQ(p.schedules.items.at(3).state, 1);

    // Edited: the fourth one gets a range and a new name.
    press(3, 0);
    set_name("Walk four");
    set_range(18, 0, 20, 0, 0, 15);
    EXPECT_TRUE(flag());
    save();
    EXPECT_FALSE(flag());
    EXPECT_EQ(on_device(3).name, "Walk four");
    EXPECT_EQ(on_device(3).interval, 15);
    EXPECT_EQ(rows().at(3), "Walk four");

    // Deleted: a middle one (the next moves into its place), the last one, the first one.
    delete_shown("Walk four will be deleted");
    EXPECT_EQ(rows().size(), 9);
    // The selection stays at row 3, and Walk 5 has moved up into that row.
    EXPECT_EQ(selected_row(), 3);
    EXPECT_EQ(name(), "Walk 5");
    EXPECT_TRUE(w<QPushButton>("btn_add")->isEnabled());
    // Nine rows are left, so Walk 10 is now in row 8. No row follows it to move up, and the
    // selection falls back to row 7.
    press(8, 0);
    delete_shown("Walk 10");
    EXPECT_EQ(selected_row(), 7);
    EXPECT_EQ(name(), "Walk 9");
    press(0, 0);
    delete_shown("Walk 1");
    EXPECT_EQ(name(), "Walk 2");
    QStringList on_the_device;
    for (const emulator_schedule& s : positioning().schedules.items)
        on_the_device << s.name;
    // The order is compared as well as the names, so a delete that hit the wrong entry on either
    // side would show here.
    EXPECT_EQ(on_the_device, rows());
    EXPECT_EQ(rows(), (QStringList{"Walk 2", "Walk 3", "Walk 5", "Walk 6", "Walk 7", "Walk 8", "Walk 9"}));

    // A question answered with Cancel deletes nothing; the last one leaves an empty page.
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Cancel"));
        click("btn_delete");
        finish(script);
    }
    EXPECT_EQ(rows().size(), 7);
    // Each pass has to remove one row for the loop to end. The question is matched without a name
    // because a different schedule is shown every time.
    while (!rows().isEmpty())
        delete_shown(" will be deleted");
    EXPECT_FALSE(w<QWidget>("widget_setting")->isEnabled());
    EXPECT_TRUE(w<QLabel>("label_empty_list")->isVisible());
    EXPECT_TRUE(positioning().schedules.items.isEmpty());
}

TEST_F(schedule_page_test, date_ranges_are_kept_as_the_device_has_them)
{
    connect_device();
    emulator_schedule none = schedule(1, "No range");
    emulator_schedule ranged = schedule(2, "Ranged");
    ranged.start_month = 5;
    ranged.end_year = 2024;
    ranged.end_month = 12;
    ranged.end_day = 31;
    // An end year from 8000 on: the record's end date stands at 7999-12-31,
    // its digits keep the year.
    emulator_schedule far = schedule(3, "Far");
    far.end_year = 8500;
    far.end_month = 1;
    far.end_day = 1;
    set_schedules({none, ranged, far});
    make_page();
    show_page();
    const class_positioning_scheduled far_record = model()->get_item(model()->index(2, 0));
    // The record holds two forms of the same end: a QDate capped at 7999-12-31 and the digits as
    // the device sent them. Code that needs the real year has to take the digits.
    EXPECT_EQ(far_record.end_date, QDate(7999, 12, 31));
    EXPECT_EQ(far_record.end_date_ful_str, "85000101");
    EXPECT_TRUE(far_record.has_end_date);

    // No range: the editor shows today, the device keeps its start date and 9999-99-99.
    EXPECT_FALSE(w<QCheckBox>("checkbox_set_date")->isChecked());
    EXPECT_EQ(w<class_calendar_plugin>("date_edit_from")->date(), QDate::currentDate());
    set_name("No range, renamed");
    save();
    // The editor showed today as the start, but that was only a filler for the disabled field. Had
    // it been sent, renaming a schedule would have moved its start date.
    EXPECT_EQ(on_device(0).start_year, 2024);
    EXPECT_EQ(on_device(0).start_month, 4);
    EXPECT_EQ(on_device(0).end_year, 9999);
    EXPECT_EQ(on_device(0).end_month, 99);

    // The far end is shown as its digits say, is no edit, and survives a save.
    press(2, 0);
    // Taken from the digits, not from the capped QDate.
    EXPECT_EQ(w<class_calendar_plugin>("date_edit_to")->date(), QDate(8500, 1, 1));
    // The editor shows 8500-01-01 while the record's QDate says 7999-12-31. Just showing the row
    // must not count that difference as an edit.
    EXPECT_FALSE(flag());
    EXPECT_FALSE(w<QPushButton>("btn_save")->isEnabled());
    set_name("Far, renamed");
    save();
    EXPECT_EQ(on_device(2).end_year, 8500);
    EXPECT_EQ(on_device(2).end_month, 1);
    EXPECT_EQ(on_device(2).end_day, 1);

    // A range untied: the start shown is kept, and the end goes as 9999-99-99.
    press(1, 0);
    ASSERT_TRUE(w<QCheckBox>("checkbox_set_date")->isChecked());
    w<QCheckBox>("checkbox_set_date")->click();
    EXPECT_TRUE(flag());
    save();
    EXPECT_EQ(on_device(1).start_month, 5);
    EXPECT_EQ(on_device(1).start_day, 1);
    EXPECT_EQ(on_device(1).end_year, 9999);
    // The page's own record has to lose its end date too, not only the device's.
    EXPECT_FALSE(model()->get_item(model()->index(1, 0)).has_end_date);
}

TEST_F(schedule_page_test, another_row_with_unsaved_edits_asks_first_and_cancel_restores_the_editor)
{
    connect_device();
    make_page();
    show_page();
    set_name("School walk");
    ASSERT_TRUE(flag());
    EXPECT_TRUE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btn_cancel")->isEnabled());
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Cancel", "Do you want to quit without saving?"));
        // The press is aimed at row 1, but with Cancel the selection has to be back on row 0 with
        // the typed name still in the editor.
        press(1, 0, script);
    }
    EXPECT_EQ(selected_row(), 0);
    EXPECT_EQ(name(), "School walk");
    EXPECT_TRUE(flag());
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok"));
        press(1, 0, script);
    }
    EXPECT_EQ(selected_row(), 1);
    EXPECT_EQ(name(), QString::fromUtf8("週末の散歩"));
    EXPECT_FALSE(flag());
    // Ok drops the edits and does not save them, so the device still has the old name.
    EXPECT_EQ(on_device(0).name, "School run");

    // Cancel puts the row back into the editor.
    set_name("x");
    set_days(1);
    // This is the editor's own Cancel button. It restores the row without asking, so no box is
    // scripted.
    click("btn_cancel");
    EXPECT_EQ(name(), QString::fromUtf8("週末の散歩"));
    EXPECT_EQ(shown_days(), 96);
    EXPECT_FALSE(flag());

    // A clean editor switches rows without a question.
    press(0, 0);
    EXPECT_EQ(name(), "School run");
}

TEST_F(schedule_page_test, a_failed_save_keeps_the_edits_and_their_flag)
{
    connect_device();
    make_page();
    show_page();
    set_name("Renamed");
    refuse_next(0x002A);
    save_refused("Failed to save the schedule.");
    EXPECT_TRUE(flag());
    EXPECT_EQ(name(), "Renamed");
    EXPECT_TRUE(w<QPushButton>("btn_save")->isEnabled());
    EXPECT_EQ(on_device(0).name, "School run");
    // Nothing is typed again: the edits kept after the refusal are what this second save sends.
    save();
    EXPECT_FALSE(flag());
    EXPECT_EQ(on_device(0).name, "Renamed");
}

TEST_F(schedule_page_test, a_failed_add_stays_a_new_schedule_and_is_never_sent_as_id_zero)
{
    connect_device();
    make_page();
    show_page();
    click("btn_add");
    // The device holds two schedules, so the suggested name carries the number 3. The new row is
    // in the list before anything is sent.
    EXPECT_EQ(rows().last(), QString::fromUtf8("スケジュール3"));
    EXPECT_EQ(name(), QString::fromUtf8("スケジュール3"));
    // The list is locked while a schedule is being added, so no other row can be chosen before the
    // new one is saved or dropped.
    EXPECT_FALSE(view()->isEnabled());
    EXPECT_EQ(w<QPushButton>("btn_delete")->text(), "Cancel");
    EXPECT_FALSE(w<QPushButton>("btn_add")->isEnabled());
    // An added schedule counts as unsaved at once, before the user has typed anything.
    EXPECT_TRUE(flag());
    set_days(3);
    set_single_time(6, 30);

    // Cleared after Add and before the first save, so the counts further down cover exactly the
    // refused add and its repeat.
    emu->device().clear_requests();
    refuse_next(0x0028);
    save_refused("Failed to add the schedule.");
    EXPECT_TRUE(page->is_adding());
    EXPECT_TRUE(flag());
    // The id 0 marks a schedule the device does not know yet. It has to survive the refusal, or
    // the next save would go out as an edit of a schedule that does not exist there.
    EXPECT_EQ(model()->get_item(model()->index(2, 0)).id, 0);
    EXPECT_EQ(w<QPushButton>("btn_delete")->text(), "Cancel");
    EXPECT_FALSE(view()->isEnabled());
    EXPECT_EQ(shown_days(), 3);
    // A language change keeps the button's meaning.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the texts are already set again when the next line reads
    // the button. While adding it must not fall back to "Delete".
    QApplication::sendEvent(page.get(), &change);
    EXPECT_EQ(w<QPushButton>("btn_delete")->text(), "Cancel");

    save();
    EXPECT_FALSE(page->is_adding());
    EXPECT_EQ(positioning().schedules.items.size(), 3);
    EXPECT_EQ(on_device(2).start_hour, 6);
    EXPECT_NE(model()->get_item(model()->index(2, 0)).id, 0);
    EXPECT_TRUE(requests_of(0x002A).isEmpty());
    EXPECT_TRUE(requests_of(0x0029).isEmpty());
    // The refused add and the repeat, both as 0x0028. The two checks before this one show that no
    // edit and no delete went out in between.
    EXPECT_EQ(requests_of(0x0028).size(), 2);

    // Add dropped: the Cancel-labelled button, Ok, and row 0 is shown.
    click("btn_add");
    {
        td_test::dialog_script script;
        script.then("class_message_box", answer("Ok", "Do you want to quit without saving?"));
        click("btn_delete");
        finish(script);
    }
    EXPECT_FALSE(page->is_adding());
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(selected_row(), 0);
    EXPECT_EQ(name(), "School run");
    EXPECT_EQ(w<QPushButton>("btn_delete")->text(), "Delete");
    EXPECT_FALSE(flag());

    // Add dropped by leaving the page (the hubs' order to drop edits).
    click("btn_add");
    // No box is scripted: unlike the button above, this slot drops the new schedule without a
    // question.
    page->slot_remove_dirty();
    EXPECT_FALSE(page->is_adding());
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(view()->isEnabled());
    EXPECT_FALSE(flag());
    EXPECT_TRUE(w<QPushButton>("btn_add")->isEnabled());
}

TEST_F(schedule_page_test, switches_from_the_list_and_from_the_editor_are_saved)
{
    connect_device();
    make_page();
    show_page();
    // Another row's switch: that schedule alone.
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade", notice("Saved successfully."));
        press(1, 1, script);
    }
    EXPECT_EQ(on_device(1).state, 1); // it was off
    EXPECT_EQ(selected_row(), 1);
    EXPECT_EQ(name(), QString::fromUtf8("週末の散歩"));

    // The shown row's switch: its editor content goes with it.
    set_name("Weekend walk");
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade", notice("Saved successfully."));
        press(1, 1, script);
    }
    EXPECT_EQ(on_device(1).state, 0);
    // The switch saves the whole editor content, so the new name arrives together with the new
    // state and no edit is left open.
    EXPECT_EQ(on_device(1).name, "Weekend walk");
    EXPECT_FALSE(flag());

    // With an empty name the name field is asked for and nothing is sent.
    emu->device().clear_requests();
    set_name("");
    // Called without a script, as no message box is expected. The press must not send the state
    // without the missing name.
    press(1, 1);
    EXPECT_TRUE(requests_of(0x002A).isEmpty());

    // Another row's switch that the device refuses is said; the switch stays as it was.
    set_name("Weekend walk");
    // The pressed row is 0 while row 1 is in the editor. Its stored name was put back first, so
    // the failure box is the only one scripted.
    refuse_next(0x002A);
    {
        td_test::dialog_script script;
        script.then("class_message_box",
                    answer("Ok", "Failed to save the schedule.<br>The device did not accept the request."));
        press(0, 1, script);
    }
    EXPECT_EQ(on_device(0).state, 1);
    // The model is checked as well as the device: the page must not show a switch position that
    // the device did not take.
    EXPECT_EQ(model()->get_item(model()->index(0, 0)).state, 1);
}

TEST_F(schedule_page_test, the_delete_question_shows_the_name_as_text)
{
    connect_device();
    set_schedules({schedule(1, "<b>Bold</b> & co")});
    make_page();
    show_page();
    td_test::dialog_script script;
    // Written out instead of using answer(), because the exact label text is checked. The box
    // treats its text as rich text, so the characters of the name have to arrive as entities;
    // otherwise the name would show in bold with its tags swallowed.
    script.then("class_message_box", [](QWidget* d) {
        EXPECT_TRUE(td_test::label_texts(d).contains("&lt;b&gt;Bold&lt;/b&gt; &amp; co will be deleted"))
            << td_test::label_texts(d).toStdString();
        td_test::button_with_text(d, "Cancel")->click();
    });
    click("btn_delete");
    finish(script);
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(schedule_page_test, a_delete_the_device_refuses_is_said_and_the_schedule_stays)
{
    connect_device();
    make_page();
    show_page();
    refuse_next(0x0029);
    td_test::dialog_script script;
    // Two boxes follow each other: the question, then the failure with its reason in place of the
    // success notice.
    script.then("class_message_box", answer("Ok", "will be deleted"))
        .then("class_message_box",
              answer("Ok", "Failed to delete the schedule.<br>The device did not accept the request."));
    click("btn_delete");
    finish(script);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(positioning().schedules.items.size(), 2);
}

TEST_F(schedule_page_test, the_slider_and_the_time_fields_follow_each_other_only_when_the_user_moves_one)
{
    connect_device();
    set_schedules({schedule(1, "Once", "09:00-09:00")});
    make_page();
    show_page();
    auto* slider = w<QSlider>("horslider_time");
    auto* hour = w<class_manual_timeedit>("spinbox_hour");
    auto* minute = w<class_manual_timeedit>("spinbox_minite");
    // The slider counts minutes of the day: 9 * 60 = 540.
    EXPECT_EQ(slider->value(), 540);
    // A widget has keyboard focus only inside the active window. Without this wait the setFocus()
    // calls below would have no effect on which side leads.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    // Not focused: the fields stay.
    w<QPushButton>("btn_add")->setFocus();
    slider->setValue(600);
    EXPECT_EQ(hour->text(), "09");
    slider->setFocus();
    // 630 minutes are 10:30, and both fields follow because the slider now has the focus.
    slider->setValue(630);
    EXPECT_EQ(hour->text(), "10");
    EXPECT_EQ(minute->text(), "30");
    hour->setFocus();
    hour->setTime(QTime(13, 0));
    // Only the hour field was changed. The minute field still holds 30 from the slider's move, so
    // the result is 810 and not 780.
    EXPECT_EQ(slider->value(), 13 * 60 + 30);
}

TEST_F(schedule_page_test, the_skin_comes_from_its_module_and_a_missing_one_changes_nothing)
{
    start_without_device();
    make_page();
    // Ties the id 0 to the name "default", which is also the folder in the style sheet's path
    // below. The two have to match for the slot to find the file.
    write("config/skin.xml", "<skins selected_id=\"0\"><skin id=\"0\" name=\"default\"/></skins>");
    const QString qss =
        "resource/skin/default/scheduled_position_setting/class_scheduled_position_setting_main.qss";
    write(qss, "QLabel { color: #123456; }");
    page->slot_change_skin(0);
    EXPECT_EQ(page->styleSheet(), "QLabel { color: #123456; }");
    QFile::remove(path(qss));
    // The capture has to be in place before the slot runs, as the message about the file comes
    // during the call.
    td_test::debug_capture debug;
    page->slot_change_skin(0);
    // The earlier style sheet stays in force. A missing file is reported in the debug output and
    // does not clear the page's look.
    EXPECT_EQ(page->styleSheet(), "QLabel { color: #123456; }");
    EXPECT_TRUE(debug.contains("slot_change_skin::open qss file fail::"));
}

} // namespace

// The schedule list model against the simulated device: the list as the device
// reports it, adds, edits, switches and deletes, and what it never sends.
#include "class_scheduled_position_data_model.h"
#include "class_scheduled_position_view.h"
#include "position_fixture.h"
#include "test_paths.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPixmap>
#include <QSignalSpy>
#include <QTranslator>

namespace {

using model_t = class_scheduled_position_data_model;

// Compares the rows of the schedule model with the schedules an emulated device holds and with the
// requests that device has recorded. A test usually connects, fills the device, builds the model
// and calls slot_load, then works on the rows. The request log is cleared just before the step of
// interest, so that its counts belong to that step, and refuse_next makes the device turn down a
// chosen request. A row with id 0 exists in the model alone; it gets a real id once the device has
// accepted it. The last test needs no device and puts the model, without an SDK, under its view.
class schedule_model_test : public position_fixture
{
protected:
    // The order matters: the tester watches the model, and the model holds a bare pointer to the
    // fixture's SDK. Both have to be gone before the base class takes its parts down.
    void TearDown() override
    {
        tester.reset();
        model.reset();
        position_fixture::TearDown();
    }
    void make_model()
    {
        model = std::make_unique<model_t>(sdk.get());
        // Every change announced as Qt's views expect it.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Reads the names through data(), the way a view does, so the cells are tested along with the
    // stored records.
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    }
    // Ids appear in no cell, so they are taken from the records. A 0 marks a new row that the
    // device does not know yet.
    QList<quint16> ids() const
    {
        QList<quint16> out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->get_item(model->index(r, 0)).id;
        return out;
    }
    // Looks straight into the emulator's list, in its own order, so the check sends no request
    // that would disturb the log.
    QList<quint16> device_ids()
    {
        QList<quint16> out;
        for (const emulator_schedule& s : positioning().schedules.items)
            out << s.id;
        return out;
    }
    // Builds a schedule the device accepts. The value 31 sets the five lowest day bits
    // (1+2+4+8+16); with no day set the add is refused. The end date string of nines is the one
    // the model reports for a schedule without an end date.
    static class_positioning_scheduled new_schedule(const QString& name)
    {
        class_positioning_scheduled r;
        r.name = name;
        r.state = 1;
        r.start_date = QDate(2024, 6, 1);
        r.start_time = QTime(7, 0);
        r.end_time = QTime(9, 0);
        r.interval = 15;
        r.week_days = 31;
        r.end_date_ful_str = "99999999";
        r.valid = 1;
        return r;
    }

    // Declared before the tester, so that the tester is destroyed first even if TearDown did not
    // run.
    std::unique_ptr<model_t> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(schedule_model_test, the_list_is_the_devices_in_the_order_of_its_report)
{
    connect_device();
    emulator_schedule ranged = schedule(2, "Range", "07:30-08:30", 10, 31);
    // Just this schedule gets an end date, so the load has one row with and one without.
    ranged.end_year = 2024;
    ranged.end_month = 12;
    ranged.end_day = 31;
    // The ids 7, 2 and 5 are out of order on purpose: a model that sorted them would fail.
    set_schedules({schedule(7, "Seven", "06:15-06:15", 1440, 127), ranged, schedule(5, "Five")});
    make_model();
    QSignalSpy finished(model.get(), &model_t::signal_load_finished);
    ASSERT_TRUE(model->slot_load());
    EXPECT_TRUE(model->last_load_succeeded());
    EXPECT_EQ(names(), (QStringList{"Seven", "Range", "Five"}));
    EXPECT_EQ(ids(), (QList<quint16>{7, 2, 5}));
    // One signal stands for the whole load, not one for each of the three schedules.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);

    const class_positioning_scheduled r = model->get_item(model->index(1, 0));
    EXPECT_EQ(r.number, 102);
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.start_date, QDate(2024, 4, 1));
    EXPECT_EQ(r.end_date, QDate(2024, 12, 31));
    EXPECT_TRUE(r.has_end_date);
    // The string is year, month and day run together, so 2024, 12 and 31 give "20241231". It has
    // to agree with end_date and has_end_date.
    EXPECT_EQ(r.end_date_ful_str, "20241231");
    EXPECT_EQ(r.start_time, QTime(7, 30));
    EXPECT_EQ(r.end_time, QTime(8, 30));
    EXPECT_EQ(r.interval, 10);
    EXPECT_EQ(r.week_days, 31);
    EXPECT_EQ(r.valid, 1);
    const class_positioning_scheduled once = model->get_item(model->index(0, 0));
    EXPECT_FALSE(once.has_end_date);
    EXPECT_EQ(once.end_date_ful_str, "99999999");

    // Cells: the name, the switch icon, the check mark (for the page).
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_TRUE(model->index(0, 1).data(Qt::DisplayRole).isNull());
    EXPECT_TRUE(model->index(0, 2).data(Qt::DisplayRole).toBool());
    const QPixmap on = model->index(0, 1).data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_FALSE(on.isNull());
    EXPECT_TRUE(model->index(0, 0).data(Qt::DecorationRole).isNull());
    // Row 3 lies just past the three rows, so the index is invalid and must give no data.
    EXPECT_TRUE(model->index(3, 0).data().isNull());

    // No schedule at all: no rows, no signal, and still a successful read.
    set_schedules({});
    model->clear_items();
    finished.clear();
    EXPECT_TRUE(model->slot_load());
    EXPECT_EQ(model->rowCount(), 0);
    // An empty list sends no signal, so whoever waits for signal_load_finished would wait in vain.
    // The return value is what tells success here.
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(schedule_model_test, a_report_of_more_than_twenty_ids_is_read_as_twenty)
{
    connect_device();
    QList<emulator_schedule> twenty;
    for (quint16 id = 1; id <= 20; ++id)
        twenty << schedule(id, QString("S%1").arg(id));
    set_schedules(twenty);
    // The emulator now claims 25 schedules while it holds 20. Ids beyond those would fail to read
    // and spoil the whole load, so the model has to stop at twenty.
    ASSERT_FALSE(emu->device().control("claim-schedule-count 25").startsWith("error"));
    make_model();
    // Cleared after the setup, so that the count below holds the requests of this load alone.
    emu->device().clear_requests();
    ASSERT_TRUE(model->slot_load());
    EXPECT_EQ(model->rowCount(), 20);
    EXPECT_EQ(requests_of(0x0027).size(), 20);
}

TEST_F(schedule_model_test, a_read_that_fails_leaves_no_list_and_the_page_is_told_so)
{
    connect_device();
    set_schedules({schedule(1, "One"), schedule(2, "Two"), schedule(3, "Three")});
    make_model();
    ASSERT_TRUE(model->slot_load());
    ASSERT_EQ(model->rowCount(), 3);

    // The id report refused: the list stays as it was.
    refuse_next(0x0026);
    EXPECT_FALSE(model->slot_load());
    EXPECT_FALSE(model->last_load_succeeded());
    EXPECT_EQ(model->rowCount(), 3);

    // Three read, then a fourth that the device does not have (it claims one
    // more than it holds): nothing of the list is shown.
    QSignalSpy finished(model.get(), &model_t::signal_load_finished);
    // Here the failure comes midway: ids 1 to 3 are read and the fourth request fails. A partial
    // list would look complete, so the rows go and no finished signal is sent, as the four
    // requests and zero rows show.
    ASSERT_FALSE(emu->device().control("claim-schedule-count 4").startsWith("error"));
    emu->device().clear_requests();
    EXPECT_FALSE(model->slot_load());
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(requests_of(0x0027).size(), 4);
}

TEST_F(schedule_model_test, an_add_takes_the_devices_id_in_place_of_the_new_row)
{
    connect_device();
    set_schedules({schedule(1, "One")});
    make_model();
    ASSERT_TRUE(model->slot_load());

    // The new row is made in the model without the device, hence id 0. Its number follows from the
    // one schedule already there, and the name is Japanese because no translator is installed.
    model->slot_add_item_to_tableview();
    ASSERT_EQ(names(), (QStringList{"One", QString::fromUtf8("スケジュール2")}));
    EXPECT_EQ(ids(), (QList<quint16>{1, 0}));

    // Refused (no day): the new row stays new.
    class_positioning_scheduled refused = new_schedule("No day");
    refused.week_days = 0;
    EXPECT_FALSE(model->add_item(refused));
    EXPECT_EQ(ids(), (QList<quint16>{1, 0}));

    // add_item writes the id given by the device back into the record, so the caller can go on
    // editing the same schedule. It takes the place of the row with id 0, which keeps the count at
    // two.
    class_positioning_scheduled record = new_schedule("Walk");
    ASSERT_TRUE(model->add_item(record));
    EXPECT_NE(record.id, 0);
    EXPECT_EQ(names(), (QStringList{"One", "Walk"}));
    EXPECT_EQ(ids(), (QList<quint16>{1, record.id}));
    EXPECT_EQ(device_ids(), (QList<quint16>{1, record.id}));
    // The schedule's number has to match the device's as well, since the caller did not set one.
    EXPECT_EQ(model->get_item(model->index(1, 0)).number, positioning().schedules.items.at(1).number);

    // With no new row to replace (an empty list), the schedule is appended.
    set_schedules({});
    // Device and model are both emptied, so no row with id 0 is left that the add could replace.
    model->clear_items();
    class_positioning_scheduled first = new_schedule("First");
    ASSERT_TRUE(model->add_item(first));
    EXPECT_EQ(names(), (QStringList{"First"}));

    // Only a new row is dropped by its undo.
    model->slot_delete_new_item();
    EXPECT_EQ(names(), (QStringList{"First"}));
    model->slot_add_item_to_tableview();
    model->slot_delete_new_item();
    EXPECT_EQ(names(), (QStringList{"First"}));
}

TEST_F(schedule_model_test, a_new_rows_name_is_in_the_interfaces_language)
{
    connect_device();
    set_schedules({schedule(1, "One")});
    make_model();
    ASSERT_TRUE(model->slot_load());
    const struct
    {
        const char* language;
        const char* name;
    } cases[] = {{"english", "Schedule 2"},
                 {"chinese_simplified", "日程2"},
                 {"chinese_traditional", "排程2"},
                 {"japanese", "スケジュール2"}};
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(td_test::dist_dir() + "/resource/language/default/" + c.language + ".qm"));
        QCoreApplication::installTranslator(&translator);
        model->slot_add_item_to_tableview();
        // Removed before the name is read, which shows that the text was fixed when the row was
        // added and is not translated again on display.
        QCoreApplication::removeTranslator(&translator);
        // value(1) gives an empty string if the row is missing, so the test reports a difference
        // where at(1) would stop the program.
        EXPECT_EQ(names().value(1), QString::fromUtf8(c.name)) << c.language;
        // Dropping the row brings the list back to one schedule, so the next language gets the
        // number 2 again.
        model->slot_delete_new_item();
    }
}

TEST_F(schedule_model_test, edits_find_their_row_by_id_and_id_zero_is_never_sent)
{
    connect_device();
    set_schedules({schedule(1, "One"), schedule(2, "Two"), schedule(3, "Three")});
    make_model();
    ASSERT_TRUE(model->slot_load());
    // Row 2 clicked, then row 0 deleted: the schedule of id 3 is row 1 now.
    model->slot_item_clicked(model->index(2, 0));
    ASSERT_TRUE(model->delete_item(model->index(0, 0)));
    class_positioning_scheduled three = model->get_item(model->index(1, 0));
    three.name = "Three edited";
    QSignalSpy shown(model.get(), &model_t::singal_show_item_changed);
    ASSERT_TRUE(model->edit_item(three));
    EXPECT_EQ(names(), (QStringList{"Two", "Three edited"}));
    EXPECT_EQ(positioning().schedules.items.at(1).name, "Three edited");
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(1).value<class_positioning_scheduled>().name, "Three edited");

    // A schedule no row holds, or a new one, is not sent.
    emu->device().clear_requests();
    class_positioning_scheduled gone = three;
    // Id 1 belongs to the schedule deleted above, so no row holds it any more.
    gone.id = 1;
    EXPECT_FALSE(model->edit_item(gone));
    model->slot_add_item_to_tableview();
    class_positioning_scheduled fresh = model->get_item(model->index(2, 0));
    // A day is set so that the refusal can come from the id 0 and not from an empty week.
    fresh.week_days = 1;
    EXPECT_FALSE(model->edit_item(fresh));
    EXPECT_FALSE(model->update_pos(true, fresh));
    EXPECT_FALSE(model->delete_item(model->index(2, 0)));
    EXPECT_TRUE(requests_of(0x002A).isEmpty());
    EXPECT_TRUE(requests_of(0x0029).isEmpty());
    EXPECT_EQ(model->rowCount(), 3);

    // A refused edit changes nothing; update_pos keeps its switch in the record.
    class_positioning_scheduled two = model->get_item(model->index(0, 0));
    // With false the record keeps its state. With true the state is turned over in the caller's
    // record before the device answers: after the refusal the record says 0 while the row still
    // says 1.
    EXPECT_FALSE(model->update_pos(false, two));
    EXPECT_EQ(two.state, 1);
    refuse_next(0x002A);
    EXPECT_FALSE(model->update_pos(true, two));
    EXPECT_EQ(two.state, 0);
    EXPECT_EQ(model->get_item(model->index(0, 0)).state, 1);
    // Set back by hand, because the refused call left 0 in the record. Turned over again, that
    // would have asked the device for 1, the state it already has.
    two.state = 1;
    ASSERT_TRUE(model->update_pos(true, two));
    EXPECT_EQ(model->get_item(model->index(0, 0)).state, 0);
    EXPECT_EQ(positioning().schedules.items.at(0).state, 0);
}

TEST_F(schedule_model_test, a_refused_delete_keeps_the_row_and_logged_out_nothing_is_written)
{
    connect_device();
    set_schedules({schedule(1, "One"), schedule(2, "Two")});
    make_model();
    ASSERT_TRUE(model->slot_load());
    QSignalSpy changed(model.get(), &model_t::signal_data_list_changed);
    refuse_next(0x0029);
    EXPECT_FALSE(model->delete_item(model->index(1, 0)));
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(changed.count(), 0);
    // Row 5 does not exist in a list of two, so the index is invalid and nothing may be deleted.
    EXPECT_FALSE(model->delete_item(model->index(5, 0)));
    ASSERT_TRUE(model->delete_item(model->index(1, 0)));
    EXPECT_EQ(names(), (QStringList{"One"}));
    EXPECT_EQ(device_ids(), (QList<quint16>{1}));
    // One signal for the delete that worked; neither the refused one nor the invalid index may add
    // to the count.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), -1);

    // Logged out, nothing is written.
    log_out();
    // Cleared after logging out, so that anything sent on the way out is not counted.
    emu->device().clear_requests();
    class_positioning_scheduled one = model->get_item(model->index(0, 0));
    EXPECT_FALSE(model->edit_item(one));
    EXPECT_FALSE(model->delete_item(model->index(0, 0)));
    class_positioning_scheduled fresh = new_schedule("Fresh");
    EXPECT_FALSE(model->add_item(fresh));
    // No row was clicked before, so this icon belongs to a row that is not shown. That is the path
    // that would switch the schedule at once, and logged out it must send nothing.
    model->slot_item_clicked(model->index(0, 1));
    EXPECT_TRUE(emu->device().requests().empty());
    EXPECT_EQ(names(), (QStringList{"One"}));
}

TEST_F(schedule_model_test, clicks_show_a_row_or_switch_it_on_and_off)
{
    connect_device();
    // Rows 0 and 1 can be switched. Row 2 has no days and row 3 has no name, which are the two
    // records the switch has to pass over.
    set_schedules({schedule(1, "One"), schedule(2, "Two"), schedule(3, "Three", "08:00-08:00", 1440, 0),
                   schedule(4, "")});
    make_model();
    ASSERT_TRUE(model->slot_load());
    QSignalSpy shown(model.get(), &model_t::singal_show_item_changed);
    QSignalSpy ask_page(model.get(), &model_t::signal_get_current_position);
    QSignalSpy switched(model.get(), &model_t::signal_change_switch_only);
    emu->device().clear_requests();

    // The first click of all marks a change of row.
    model->slot_item_clicked(model->index(0, 0));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    EXPECT_EQ(shown.at(0).at(1).value<class_positioning_scheduled>().name, "One");

    // The icon of the row shown: the page switches it from its editor.
    model->slot_item_clicked(model->index(0, 1));
    EXPECT_EQ(ask_page.count(), 1);
    EXPECT_TRUE(requests_of(0x002A).isEmpty());

    // The icon of another row: switched at once.
    const QPixmap on = model->index(1, 1).data(Qt::DecorationRole).value<QPixmap>();
    model->slot_item_clicked(model->index(1, 1));
    EXPECT_EQ(requests_of(0x002A).size(), 1);
    EXPECT_EQ(model->get_item(model->index(1, 0)).state, 0);
    EXPECT_EQ(positioning().schedules.items.at(1).state, 0);
    EXPECT_EQ(switched.count(), 1);
    // The click on the icon also makes its row the one shown, so the count rises to two along with
    // the switch.
    EXPECT_EQ(shown.count(), 2);
    EXPECT_NE(model->index(1, 1).data(Qt::DecorationRole).value<QPixmap>().toImage(), on.toImage());

    // Nothing for a row without days, without a name, or marked unchecked.
    model->slot_item_clicked(model->index(2, 1));
    model->slot_item_clicked(model->index(3, 1));
    model->set_item_valid(model->index(0, 0), false);
    model->slot_item_clicked(model->index(0, 1));
    // The counts are totals since the log was cleared: the one request and the one signal of each
    // kind come from the clicks above, and the three clicks here add nothing.
    EXPECT_EQ(requests_of(0x002A).size(), 1);
    EXPECT_EQ(ask_page.count(), 1);
    EXPECT_EQ(switched.count(), 1);
    EXPECT_FALSE(model->index(0, 2).data().toBool());
}

TEST(schedule_view, keys_and_clicks_select_nothing_and_the_mark_column_is_hidden)
{
    // New rows are made without a device, so a model without an SDK is enough to fill the view.
    class_scheduled_position_data_model model(nullptr);
    model.slot_add_item_to_tableview();
    model.slot_add_item_to_tableview();
    class_scheduled_position_view view;
    view.setModel(&model);
    view.resize(230, 200);
    // The view has to be shown so that its rows are laid out; the click below aims at a row's
    // rectangle.
    view.show();
    EXPECT_TRUE(view.isColumnHidden(2));
    EXPECT_TRUE(view.horizontalHeader()->isHidden());
    EXPECT_TRUE(view.verticalHeader()->isHidden());
    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_End);
    QTest::keyClick(&view, Qt::Key_A);
    EXPECT_EQ(view.currentIndex().row(), 0);
    // Sent to the viewport, which receives the mouse in Qt's item views and whose coordinates
    // visualRect uses.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.visualRect(model.index(1, 0)).center());
    EXPECT_FALSE(view.selectionModel()->hasSelection());

    // Without an SDK nothing is read or written.
    EXPECT_FALSE(model.slot_load());
    // load_id_list gives the reason as an SDK code, where slot_load says just that it failed.
    EXPECT_EQ(model.load_id_list(), NORVIK_NOT_SUPPORTED);
    class_positioning_scheduled r;
    r.id = 4;
    EXPECT_FALSE(model.add_item(r));
    EXPECT_FALSE(model.edit_item(r));
}

} // namespace
